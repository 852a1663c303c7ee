#include "screens/schedule/RegisterScheduleScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/schedule/UISchedule.h"
#include "screens/schedule/UIScheduleActiveSlot.h"
#include "screens/schedule/UIScheduleGradeSlot.h"
#include "screens/schedule/UIScheduleSlot.h"
#include "screens/schedule/UIScheduleStateSlot.h"

void RegisterScheduleScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UISchedule>();
  registry.Add<UIScheduleSlot>();
  registry.Add<UIScheduleActiveSlot>();
  registry.Add<UIScheduleGradeSlot>();
  registry.Add<UIScheduleStateSlot>();
}
