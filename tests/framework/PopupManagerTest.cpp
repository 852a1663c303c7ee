/*
 * Drives popups from showing to closing and checks texts, sounds, callbacks and pooling together.
 * A show call takes a popup from its pool, gives it buttons and makes the game manager report an
 * active popup; a button tap or the back key closes it and returns popup and buttons to their
 * pools. Callbacks append names to one shared list, so both the choice and the order of calls can
 * be compared. The popup pool has to exist before the first show call.
 */
#include "framework/popup/PopupManager.h"

#include "app/Constants.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "tests/framework/WidgetFixture.h"
#include "ui/UIButton.h"

namespace {

using namespace Quillmark;

// The popups as the start-up configures them, over the real popup templates.
class PopupManagerTest : public test::WidgetTest {
 protected:
  // The pool starts with one popup, which lets tests recognise a reused instance by its address.
  // Text 1501 is the confirm caption and 1500 the cancel caption, read as "OK" and "Cancel" in the
  // tests.
  PopupManagerTest() {
    PoolManager::Instance()->Create<UIPopUp>(Constants::kPREFAB_UI_COMMON_POPUP, 1);
    PopupManager* popups = PopupManager::Instance();
    popups->SetBtnText(1501, 1500);
    popups->SetBtnSFX("BUTTON_CONFIRM", "BUTTON_CANCEL");
    popups->SetShowSFX("TOAST");
  }

  // Taps a button the way the template binds it: the toolkit button's click.
  static void Tap(UIPopUpButton* button) {
    button->CacheGameObject().GetComponent<ui::UIButton>()->OnClick();
  }
  static bool IsShown(UIPopUp* popup) { return popup->CacheGameObject().ActiveSelf(); }

  std::vector<std::string> calls;
  PopupManager::Callback Record(std::string name) {
    // The name is captured by value because the callback runs after Record has returned. The
    // fixture must outlive the callback, which writes to its list.
    return [this, name] { calls.push_back(name); };
  }
};

TEST_F(PopupManagerTest, ALocalPopupShowsItsTextAndTheConfirmButtonInTheCurrentLanguage) {
  UIPopUp* popup = PopupManager::Instance()->ShowLocalPopup(1806, false, nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(IsShown(popup));
  EXPECT_EQ(popup->MainText(),
            "The network connection is unstable.\nPlease check your connection.");
  // A plain popup has one button even when no callback is given.
  ASSERT_EQ(popup->Buttons().size(), 1u);
  EXPECT_EQ(popup->Buttons()[0]->Text(), "OK");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"TOAST"});
  EXPECT_TRUE(GameManager::Instance()->IsActivePopup());
}

TEST_F(PopupManagerTest, TheButtonPlaysItsSoundCallsBackAndReturnsThePopupToItsPool) {
  UIPopUp* popup = PopupManager::Instance()->ShowLocalPopup(1806, false, Record("confirm"));
  // The pointer is taken before the tap, since closing empties the popup's button list.
  UIPopUpButton* button = popup->Buttons()[0];
  Tap(button);
  EXPECT_EQ(calls, std::vector<std::string>{"confirm"});
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"TOAST", "BUTTON_CONFIRM"}));
  EXPECT_FALSE(IsShown(popup));
  EXPECT_TRUE(popup->Buttons().empty());
  EXPECT_FALSE(button->CacheGameObject().ActiveSelf()) << "the button went back to its pool";
  EXPECT_FALSE(GameManager::Instance()->IsActivePopup());
  // Popping directly from the pool proves that the closed popup was pushed back, not destroyed.
  EXPECT_EQ(PoolManager::Instance()->Pop<UIPopUp>(), popup) << "the same instance is reused";
}

TEST_F(PopupManagerTest, TheBackKeyOnATwoButtonPopupIsTheCancelButton) {
  UIPopUp* popup = PopupManager::Instance()->ShowLocalYesNoPopup(1801, false, Record("confirm"),
                                                                 Record("cancel"));
  ASSERT_EQ(popup->Buttons().size(), 2u);
  // Cancel sits at index 0 and confirm at index 1; the other tests rely on this order when they
  // tap.
  EXPECT_EQ(popup->Buttons()[0]->Text(), "Cancel");
  EXPECT_EQ(popup->Buttons()[1]->Text(), "OK");
  // The back key acts as a tap on the cancel button, with its callback and its sound, and the
  // confirm callback stays silent.
  harness.PressBack();
  EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"TOAST", "BUTTON_CANCEL"}));
  EXPECT_FALSE(IsShown(popup));
}

TEST_F(PopupManagerTest, TheExitButtonPlaysNothingAndCallsBackOnlyOnceThePopupClosed) {
  // Declared ahead of the call because the exit callback captures it by reference and reads it
  // later, once the show call has assigned it.
  UIPopUp* popup = nullptr;
  bool closedBeforeExit = false;
  popup = PopupManager::Instance()->ShowExitYesNoPopup(
      1500,
      [&] {
        closedBeforeExit = !IsShown(popup) && !GameManager::Instance()->IsActivePopup();
        calls.push_back("exit");
      },
      Record("cancel"));
  // Counted after the show sound, so an equal count afterwards means that the tap itself added
  // nothing.
  const size_t soundsBefore = SoundsPlayed().size();
  Tap(popup->Buttons()[1]);
  EXPECT_EQ(calls, std::vector<std::string>{"exit"});
  EXPECT_TRUE(closedBeforeExit);
  EXPECT_EQ(SoundsPlayed().size(), soundsBefore) << "the exit button plays no sound";
}

TEST_F(PopupManagerTest, ANoEscapePopupIgnoresTheBackKeyAndComesBackFromThePoolWithTheFlagClear) {
  UIPopUp* popup = PopupManager::Instance()->ShowLocalPopup(1806, true, Record("confirm"));
  // With the no-escape flag set the key neither closes the popup nor runs the callback; only the
  // button does.
  harness.PressBack();
  EXPECT_TRUE(IsShown(popup));
  EXPECT_TRUE(calls.empty());
  Tap(popup->Buttons()[0]);
  EXPECT_FALSE(IsShown(popup));
  // The flag must not stay on a pooled popup, or the next user of the same instance could not
  // close it with the back key.
  EXPECT_FALSE(popup->IsDontEscapeEvent());
  UIPopUp* again = PopupManager::Instance()->ShowLocalPopup(1806, false, Record("again"));
  EXPECT_EQ(again, popup);
  harness.PressBack();
  EXPECT_FALSE(IsShown(again));
  EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "again"}));
}

TEST_F(PopupManagerTest, YesNoPopupsAlwaysAnswerTheBackKey) {
  // This call takes no escape flag, and the key answers with the second callback, the "no".
  UIPopUp* popup = PopupManager::Instance()->ShowYesNoPopup("Leave?", Record("yes"), Record("no"));
  EXPECT_EQ(popup->MainText(), "Leave?");
  EXPECT_FALSE(popup->IsDontEscapeEvent());
  harness.PressBack();
  EXPECT_EQ(calls, std::vector<std::string>{"no"});
}

TEST_F(PopupManagerTest, TheBackKeyReachesTheOldestPopupFirst) {
  UIPopUp* first = PopupManager::Instance()->ShowPopup("first", false, Record("first"));
  UIPopUp* second = PopupManager::Instance()->ShowPopup("second", false, Record("second"));
  ASSERT_NE(first, second) << "the pool grows by one";
  // Open popups are served in the order they were shown, so the first key press closes "first" and
  // the second press closes "second".
  harness.PressBack();
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_FALSE(IsShown(first));
  EXPECT_TRUE(IsShown(second));
  harness.PressBack();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PopupManagerTest, ClosingTheNewerPopupLeavesTheOlderOneForTheBackKey) {
  UIPopUp* first = PopupManager::Instance()->ShowPopup("first", false, Record("first"));
  UIPopUp* second = PopupManager::Instance()->ShowPopup("second", false, Record("second"));
  // Closing out of order must remove the newer popup from the waiting ones, or the key press would
  // go to a popup that is already closed.
  Tap(second->Buttons()[0]);
  harness.PressBack();
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
  EXPECT_FALSE(IsShown(first));
}

TEST_F(PopupManagerTest, TheDisposeCallbackRunsOnceBeforeTheCloseCompletes) {
  UIPopUp* popup = PopupManager::Instance()->ShowPopup("x", false, Record("confirm"));
  // Set per showing, in addition to the button's own callback, and run after it.
  popup->DisposeEventSetting(Record("disposed"));
  Tap(popup->Buttons()[0]);
  EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "disposed"}));
  // Shown without a callback, so any further entry in the list could only come from a leftover
  // dispose callback.
  PopupManager::Instance()->ShowPopup("y", false, nullptr);
  harness.PressBack();
  EXPECT_EQ(calls.size(), 2u) << "the dispose callback does not survive the close";
}

TEST_F(PopupManagerTest, WithoutAPoolNothingShows) {
  // Clearing forgets the pool itself, so the show call has nothing to take. It answers null and
  // must not leave an active popup registered.
  PoolManager::Instance()->Clear<UIPopUp>();
  EXPECT_EQ(PopupManager::Instance()->ShowPopup("x", false, nullptr), nullptr);
  EXPECT_FALSE(GameManager::Instance()->IsActivePopup());
}

}  // namespace
