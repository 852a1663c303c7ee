#include "screens/RegisterScreenComponents.h"

#include "screens/common/RegisterCommonScreens.h"
#include "screens/logo/RegisterLogoScreens.h"
#include "screens/title/RegisterTitleScreens.h"

void RegisterScreenComponents() {
  RegisterCommonScreens();
  RegisterLogoScreens();
  RegisterTitleScreens();
}
