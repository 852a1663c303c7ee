/*
 * Adds the shop's row, tab and screen component types to the one registry that
 * ComponentRegistry::Instance() returns.
 */
#include "screens/shop/RegisterShopScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/shop/UIShop.h"
#include "screens/shop/UIShopSlot.h"
#include "screens/shop/UIShopTabSlot.h"

void RegisterShopScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UIShopSlot>();
  registry.Add<UIShopTabSlot>();
  registry.Add<UIShop>();
}
