/*
 * Checks the two ways to the login popup: after a refused automatic sign-in, and at once when no
 * login type is stored. The second case relaunches the game and compares the number of Google
 * requests with the count taken before.
 */
#include <gtest/gtest.h>

#include "data/store/DataManager.h"
#include "framework/screens/GameManager.h"
#include "platform/signin/SignInClients.h"
#include "screens/common/UILoginPopup.h"
#include "screens/lobby/UILobby.h"
#include "tests/e2e/LaunchFixture.h"

namespace {

using Quillmark::GameManager;
using LoginPopupTest = test::LaunchTest;

// Gives nullptr while the popup is closed, which the waits and checks below rely on.
UILoginPopup* LoginPopup() {
  return GameManager::Instance()->GetObject<UILoginPopup>();
}

// No Google secret here: the first automatic Google sign-in is refused.
TEST_F(LoginPopupTest, AFailedFirstSignInAndNoStoredLoginOpenTheChoiceOfMethods) {
  Launch();
  PlayToLobby();
  EXPECT_EQ(DataManager::Instance()->ConfigData().LOGIN_TYPE, kLOGIN_TYPE::Guest)
      << "the player chose the guest button";
  const int googleAsked = platform::SignInClients::Google().RequestCount();
  EXPECT_GE(googleAsked, 1);

  // As after a log-out: nothing stored, so the title asks before any sign-in.
  DataManager::Instance()->ConfigData().LOGIN_TYPE = kLOGIN_TYPE::None;
  // Saved before the relaunch, so the new start reads None from the store too.
  DataManager::Instance()->SaveConfigData();
  Launch();
  StepUntil([] { return LoginPopup() != nullptr; });
  EXPECT_EQ(platform::SignInClients::Google().RequestCount(), googleAsked)
      << "no sign-in was tried";
  EXPECT_FALSE(GameManager::Instance()->HasKey<UILobby>());
  Capture("title_login_popup");
  LoginPopup()->OnTouchGuest();
  // Checked without stepping a frame: the popup has to close within the touch itself.
  EXPECT_EQ(LoginPopup(), nullptr) << "choosing closes the popup first";
  StepUntil([] { return GameManager::Instance()->HasKey<UILobby>(); });
}

}  // namespace
