#include "screens/config/RegisterConfigScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/config/UIConfig.h"

void RegisterConfigScreens() {
  engine::ComponentRegistry::Instance().Add<UIConfig>();
}
