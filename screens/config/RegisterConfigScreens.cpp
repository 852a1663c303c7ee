/*
 * Adds the settings screen and its account-linking popup to the component registry, which must
 * precede their creation by name.
 */
#include "screens/config/RegisterConfigScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/config/UIConfig.h"
#include "screens/config/UILinkAccountPopup.h"

void RegisterConfigScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UIConfig>();
  registry.Add<UILinkAccountPopup>();
}
