/*
 * Tests linking a guest account to a social login from the settings, with success, cancel and an
 * unsupported method. The fixture stores a guest login, opens the settings and taps through to the
 * link popup, so each test starts with both screens up. A link attempt ends in a result popup;
 * confirming it closes the link popup and leaves the settings with the button's new state. The
 * outcome of the Facebook sign-in is set on a shared client before the tap that starts it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "framework/popup/UIPopUp.h"
#include "framework/popup/UIPopUpButton.h"
#include "framework/screens/ScreenLookup.h"
#include "platform/signin/SignInClients.h"
#include "platform/signin/SocialLogin.h"
#include "screens/config/UIConfig.h"
#include "screens/config/UILinkAccountPopup.h"
#include "services/firebase/FirebaseManager.h"
#include "tests/screens/common/MenuFixture.h"
#include "ui/UISprite.h"

namespace {

using Outcome = platform::SignInProvider::Outcome;
using Quillmark::FirebaseManager;
using Quillmark::GameManager;

class UILinkAccountPopupTest : public test::MenuTest {
 protected:
  UILinkAccountPopupTest() {
    platform::SocialLogin::Shared().ResetForTests();
    // Must be set before the settings open: for an account that is not a guest the link button is
    // greyed and a tap only raises a toast, so the popup would not appear.
    DataManager::Instance()->ConfigData().LOGIN_TYPE = kLOGIN_TYPE::Guest;
    GameManager::Instance()->Push<UIConfig>(Constants::kPREFAB_UI_CONFIG);
    TapOn<UIConfig>("Popup/Default/LinkAccount");
  }
  ~UILinkAccountPopupTest() override {
    // The cancel test changes this shared outcome; putting it back keeps the next sign-in from
    // being cancelled.
    platform::SignInClients::Facebook().SetOutcome(Outcome::Success);
  }

  kLOGIN_TYPE StoredLoginType() {
    // Reloads the record first, so the answer comes from the store and not from a change still in
    // memory.
    DataManager::Instance()->LoadConfigData();
    return DataManager::Instance()->ConfigData().LOGIN_TYPE;
  }
  std::string ResultText() {
    // The result arrives some frames after the tap. ConfirmResult relies on this wait having been
    // done, as it uses the front popup straight away.
    StepUntil([] { return Quillmark::FrontPopup() != nullptr; });
    return Quillmark::FrontPopup()->MainText();
  }
  void ConfirmResult() {
    TapOn(Quillmark::FrontPopup()->Buttons().back()->CacheGameObject());
    StepUntil([&] { return Screen<UILinkAccountPopup>() == nullptr; });
  }
};

TEST_F(UILinkAccountPopupTest, AFacebookLinkIsStoredGreysTheButtonAndSignsInToTheSameAccount) {
  ASSERT_NE(Screen<UILinkAccountPopup>(), nullptr);
  EXPECT_TRUE(Shown<UILinkAccountPopup>("Frame/Grid/Google"));
  EXPECT_FALSE(Shown<UILinkAccountPopup>("Frame/Grid/Apple"));
  Capture("link_account");
  // Noted before linking so that the sign-in at the end can be compared with the guest's own id.
  const std::string guest = FirebaseManager::Instance()->GetUUID();

  TapOn<UILinkAccountPopup>("Frame/Grid/Facebook");
  EXPECT_EQ(ResultText(), "Your account is now linked.");
  EXPECT_TRUE(Screen<UILinkAccountPopup>()->IsSuccessLogin());
  EXPECT_EQ(StoredLoginType(), kLOGIN_TYPE::Facebook);
  auto* button = Part<UIConfig>("Popup/Default/LinkAccount").GetComponent<ui::UISprite>();
  // Red at half strength is how the tests recognise the greyed button; the cancel test expects the
  // full 1.0.
  EXPECT_FLOAT_EQ(button->GetColor().r, 0.5f);
  Capture("link_account_done");
  ConfirmResult();

  // The backend now knows the Facebook account as this player's.
  FirebaseManager::Instance()->SignOut();
  // Empty until the callback has answered, which tells a pending sign-in from a failed one. The
  // callback writes to this local, so the test waits for it before going on.
  std::optional<FirebaseManager::kAUTH_STATE> state;
  FirebaseManager::Instance()->SignInWithFacebook(
      [&state](FirebaseManager::kAUTH_STATE answered) { state = answered; });
  StepUntil([&] { return state.has_value(); });
  EXPECT_EQ(state, FirebaseManager::kAUTH_STATE::Success);
  // The same id as before shows that the link attached the login to the guest's account and did
  // not create a second one.
  EXPECT_EQ(FirebaseManager::Instance()->GetUUID(), guest);
}

TEST_F(UILinkAccountPopupTest, ACancelledLinkShowsTheFailureAndChangesNothing) {
  platform::SignInClients::Facebook().SetOutcome(Outcome::Cancel);
  TapOn<UILinkAccountPopup>("Frame/Grid/Facebook");
  EXPECT_EQ(ResultText(), "The account could not be linked.");
  EXPECT_EQ(StoredLoginType(), kLOGIN_TYPE::Guest);
  ConfirmResult();
  auto* button = Part<UIConfig>("Popup/Default/LinkAccount").GetComponent<ui::UISprite>();
  EXPECT_FLOAT_EQ(button->GetColor().r, 1.0f);
}

TEST_F(UILinkAccountPopupTest, TwitterStartsNothingAndTheBackKeyCloses) {
  // Calls the handler directly, not through a tap on the grid.
  Screen<UILinkAccountPopup>()->OnTouchTwitter();
  // A few frames give a result popup the chance to appear before its absence is checked.
  harness.Step(5, kFRAME);
  EXPECT_EQ(Quillmark::FrontPopup(), nullptr);
  EXPECT_EQ(StoredLoginType(), kLOGIN_TYPE::Guest);
  harness.PressBack();
  StepUntil([&] { return Screen<UILinkAccountPopup>() == nullptr; });
  // The back key closes only the popup on top; the settings beneath stay open.
  EXPECT_NE(Screen<UIConfig>(), nullptr);
}

}  // namespace
