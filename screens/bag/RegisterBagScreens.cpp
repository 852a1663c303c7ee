#include "screens/bag/RegisterBagScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/bag/UIBagStatBarSlot.h"

void RegisterBagScreens() {
  engine::ComponentRegistry::Instance().Add<UIBagStatBarSlot>();
}
