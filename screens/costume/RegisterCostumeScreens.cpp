/*
 * Adds the wardrobe screen and its two slot types to the shared component registry, the slots
 * ahead of the screen that pools them.
 */
#include "screens/costume/RegisterCostumeScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/costume/UICostume.h"
#include "screens/costume/UICostumeSlot.h"
#include "screens/costume/UICostumeStatSlot.h"

void RegisterCostumeScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UICostumeSlot>();
  registry.Add<UICostumeStatSlot>();
  registry.Add<UICostume>();
}
