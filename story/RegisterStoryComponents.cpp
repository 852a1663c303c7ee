#include "story/RegisterStoryComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "story/choice/UISelect.h"
#include "story/choice/UISelectSlot.h"
#include "story/debug/UIDebug.h"
#include "story/talk/UIScript.h"

void RegisterStoryComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UIScript>();
  registry.Add<UISelect>();
  registry.Add<UISelectSlot>();
  registry.Add<UIDebug>();
}
