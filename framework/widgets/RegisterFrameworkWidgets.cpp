/*
 * Makes the framework's widget component types known to the engine's shared template registry, one
 * call for each type.
 */
#include "framework/widgets/RegisterFrameworkWidgets.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/popup/UIPopUp.h"
#include "framework/popup/UIPopUpButton.h"
#include "framework/popup/UIPopUpSpriteButtonData.h"
#include "framework/text/TextInitializer.h"
#include "framework/widgets/EndAnimation.h"
#include "framework/widgets/UIBaseNetworkProgress.h"
#include "framework/widgets/UIButtonScale.h"
#include "framework/widgets/UIToast.h"
#include "framework/widgets/UITweenAlpha.h"

namespace Quillmark {

void RegisterFrameworkWidgets() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  // Nothing here discovers types by itself: a new widget component needs its own line in this list
  // and its include above.
  registry.Add<EndAnimation>();
  registry.Add<UIBaseNetworkProgress>();
  registry.Add<UIButtonScale>();
  registry.Add<UIPopUp>();
  registry.Add<UIPopUpButton>();
  registry.Add<UIPopUpSpriteButtonData>();
  registry.Add<TextInitializer>();
  registry.Add<UIToast>();
  registry.Add<UITweenAlpha>();
}

}  // namespace Quillmark
