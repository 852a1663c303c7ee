#include "screens/schedule/RegisterScheduleScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/schedule/UIScheduleStateSlot.h"

void RegisterScheduleScreens() {
  engine::ComponentRegistry::Instance().Add<UIScheduleStateSlot>();
}
