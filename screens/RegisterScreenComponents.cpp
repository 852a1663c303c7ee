#include "screens/RegisterScreenComponents.h"

#include "screens/bag/RegisterBagScreens.h"
#include "screens/common/RegisterCommonScreens.h"
#include "screens/logo/RegisterLogoScreens.h"
#include "screens/schedule/RegisterScheduleScreens.h"
#include "screens/title/RegisterTitleScreens.h"

void RegisterScreenComponents() {
  RegisterBagScreens();
  RegisterCommonScreens();
  RegisterLogoScreens();
  RegisterScheduleScreens();
  RegisterTitleScreens();
}
