/*
 * Adds the story selector, its row and the back-key layer of a test play to the shared component
 * registry.
 */
#include "screens/cheat/RegisterCheatScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/cheat/UICheat.h"
#include "screens/cheat/UICheatOption.h"
#include "screens/cheat/UICheatSlot.h"

void RegisterCheatScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UICheatSlot>();
  registry.Add<UICheat>();
  registry.Add<UICheatOption>();
}
