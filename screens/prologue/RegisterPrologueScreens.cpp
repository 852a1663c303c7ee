/*
 * Adds the prologue screen's type to the shared component registry.
 */
#include "screens/prologue/RegisterPrologueScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/prologue/UIPrologue.h"

void RegisterPrologueScreens() {
  engine::ComponentRegistry::Instance().Add<UIPrologue>();
}
