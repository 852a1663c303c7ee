/*
 * Adds the screens, slots and popups of the schedule family to the engine's one shared component
 * registry, each as a type of its own.
 */
#include "screens/schedule/RegisterScheduleScreens.h"

#include "engine/templates/ComponentRegistry.h"
#include "screens/schedule/UISchedule.h"
#include "screens/schedule/UIScheduleActive.h"
#include "screens/schedule/UIScheduleActiveResult.h"
#include "screens/schedule/UIScheduleActiveRetry.h"
#include "screens/schedule/UIScheduleActiveSlot.h"
#include "screens/schedule/UIScheduleEnding.h"
#include "screens/schedule/UIScheduleGradeSlot.h"
#include "screens/schedule/UIScheduleSearch.h"
#include "screens/schedule/UIScheduleSearchFailPopup.h"
#include "screens/schedule/UIScheduleSearchRewardPopup.h"
#include "screens/schedule/UIScheduleSearchSlot.h"
#include "screens/schedule/UIScheduleSlot.h"
#include "screens/schedule/UIScheduleStateSlot.h"

// The slots and popups are added in their own right, not through the screen that shows them. A new
// component type of this family therefore takes both an include above and an Add line here.
void RegisterScheduleScreens() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<UISchedule>();
  registry.Add<UIScheduleSlot>();
  registry.Add<UIScheduleActiveSlot>();
  registry.Add<UIScheduleGradeSlot>();
  registry.Add<UIScheduleStateSlot>();
  registry.Add<UIScheduleActive>();
  registry.Add<UIScheduleActiveResult>();
  registry.Add<UIScheduleActiveRetry>();
  registry.Add<UIScheduleSearch>();
  registry.Add<UIScheduleSearchSlot>();
  registry.Add<UIScheduleSearchRewardPopup>();
  registry.Add<UIScheduleSearchFailPopup>();
  registry.Add<UIScheduleEnding>();
}
