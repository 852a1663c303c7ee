/*
 * Adds the bag screen and its stat bar slot to the shared ComponentRegistry instance.
 */
#include "screens/bag/RegisterBagScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/bag/UIBag.h"
#include "screens/bag/UIBagStatBarSlot.h"

void RegisterBagScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UIBagStatBarSlot>();
  registry.Add<UIBag>();
}
