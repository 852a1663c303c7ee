/*
 * Adds UITitle to the shared component registry, the one type this family registers.
 */
#include "screens/title/RegisterTitleScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/title/UITitle.h"

void RegisterTitleScreens() {
  engine::ComponentRegistry::Instance().Add<UITitle>();
}
