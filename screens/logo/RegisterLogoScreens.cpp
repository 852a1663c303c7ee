/*
 * Registers UILogo, the one component type added here, at the shared registry.
 */
#include "screens/logo/RegisterLogoScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/logo/UILogo.h"

void RegisterLogoScreens() {
  engine::ComponentRegistry::Instance().Add<UILogo>();
}
