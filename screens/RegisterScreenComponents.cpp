/*
 * Calls the registration functions of the screen families one after another, so that a single call
 * at startup level covers them all. The cheat family takes part only in builds that define
 * QM_DEVELOPER_TOOLS.
 */
#include "screens/RegisterScreenComponents.h"

#include "screens/bag/RegisterBagScreens.h"
#ifdef QM_DEVELOPER_TOOLS
#include "screens/cheat/RegisterCheatScreens.h"
#endif
#include "screens/common/RegisterCommonScreens.h"
#include "screens/config/RegisterConfigScreens.h"
#include "screens/costume/RegisterCostumeScreens.h"
#include "screens/gallery/RegisterGalleryScreens.h"
#include "screens/loading/RegisterLoadingScreens.h"
#include "screens/lobby/RegisterLobbyScreens.h"
#include "screens/logo/RegisterLogoScreens.h"
#include "screens/mail/RegisterMailScreens.h"
#include "screens/perform/RegisterPerformScreens.h"
#include "screens/prologue/RegisterPrologueScreens.h"
#include "screens/schedule/RegisterScheduleScreens.h"
#include "screens/shop/RegisterShopScreens.h"
#include "screens/state/RegisterStateScreens.h"
#include "screens/store/RegisterStoreScreens.h"
#include "screens/title/RegisterTitleScreens.h"
#include "screens/tutorial/RegisterTutorialScreens.h"
#include "screens/validclient/RegisterValidClientScreens.h"

// Families are not discovered by themselves: a new one needs its header included above and its
// call added here, or its component types stay out of the registry.
void RegisterScreenComponents() {
  RegisterBagScreens();
#ifdef QM_DEVELOPER_TOOLS
  // The condition has to match the one around the include, because without the macro this function
  // is not declared here.
  RegisterCheatScreens();
#endif
  RegisterCommonScreens();
  RegisterConfigScreens();
  RegisterCostumeScreens();
  RegisterLoadingScreens();
  RegisterLobbyScreens();
  RegisterLogoScreens();
  RegisterMailScreens();
  RegisterGalleryScreens();
  RegisterPerformScreens();
  RegisterPrologueScreens();
  RegisterScheduleScreens();
  RegisterShopScreens();
  RegisterStateScreens();
  RegisterStoreScreens();
  RegisterTitleScreens();
  RegisterTutorialScreens();
  RegisterValidClientScreens();
}
