/*
 * Adds the store's offer slot and then the store screen itself to the shared component registry.
 */
#include "screens/store/RegisterStoreScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/store/UIStore.h"
#include "screens/store/UIStoreSlot.h"

void RegisterStoreScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UIStoreSlot>();
  registry.Add<UIStore>();
}
