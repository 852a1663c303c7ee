/*
 * Adds the goals screen and the two slot types it takes from pools to the shared component
 * registry.
 */
#include "screens/perform/RegisterPerformScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/perform/UIPerform.h"
#include "screens/perform/UIPerformSlot.h"
#include "screens/perform/UIPerformTabSlot.h"

void RegisterPerformScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UIPerformSlot>();
  registry.Add<UIPerformTabSlot>();
  registry.Add<UIPerform>();
}
