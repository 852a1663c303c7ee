/*
 * Makes the story interface's component classes known to the shared ComponentRegistry, from talk,
 * choices and log to backgrounds, characters and illustrations. It is a flat run of Add calls,
 * each naming its class as the template argument. A new component of this kind takes both an
 * include above and an Add line here.
 */
#include "story/RegisterStoryComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "story/background/UIBackground.h"
#include "story/background/VNParticleObject.h"
#include "story/backlog/UIStoryLog.h"
#include "story/backlog/UIStoryLogSlot.h"
#include "story/character/UICharacter.h"
#include "story/character/UICharacterSlot.h"
#include "story/choice/UISelect.h"
#include "story/choice/UISelectSlot.h"
#include "story/debug/UIDebug.h"
#include "story/effect/UIScreenEffect.h"
#include "story/favor/UIFavor.h"
#include "story/illust/UIIllust.h"
#include "story/illust/UIIllustSlot.h"
#include "story/option/UIStoryOption.h"
#include "story/option/UIStoryShadow.h"
#include "story/talk/UIScript.h"

void RegisterStoryComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UIScript>();
  registry.Add<UISelect>();
  registry.Add<UISelectSlot>();
  registry.Add<UIDebug>();
  registry.Add<UIStoryOption>();
  registry.Add<UIStoryShadow>();
  registry.Add<UIStoryLog>();
  registry.Add<UIStoryLogSlot>();
  registry.Add<UIFavor>();
  registry.Add<UIBackground>();
  // Spelled with its namespace because this function stands outside Quillmark.
  registry.Add<Quillmark::VNParticleObject>();
  registry.Add<UIScreenEffect>();
  registry.Add<UICharacter>();
  registry.Add<UICharacterSlot>();
  registry.Add<UIIllust>();
  registry.Add<UIIllustSlot>();
}
