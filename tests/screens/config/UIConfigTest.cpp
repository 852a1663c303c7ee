/*
 * Tests the settings screen over the lobby: stored switches and volumes, push permission and
 * topics, advert consent, outgoing addresses, language change, log out and the account link
 * button. The fixture resets the shared Android and advert clients, subscribes to push as a
 * signed-in player would be, then opens the screen. Tests tap parts by path and compare the live
 * configuration, the copy reloaded from the store and the calls the platform clients recorded.
 * Records are drained as they are read, so the order of the reads decides which step a check
 * covers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/device/Device.h"
#include "framework/popup/UIPopUp.h"
#include "framework/popup/UIPopUpButton.h"
#include "framework/screens/ScreenLookup.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/LocalizationSettings.h"
#include "platform/adverts/AdvertClient.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/cloud/CloudClient.h"
#include "screens/common/UILoginPopup.h"
#include "screens/config/UIConfig.h"
#include "screens/lobby/UILobby.h"
#include "screens/logo/UILogo.h"
#include "services/firebase/FirebaseManager.h"
#include "services/push/PushManager.h"
#include "tests/screens/common/MenuFixture.h"
#include "ui/UIProgressBar.h"
#include "ui/UISprite.h"

namespace {

using platform::AndroidRuntime;
using platform::PermissionAnswer;
using Quillmark::GameManager;

class UIConfigTest : public test::MenuTest {
 protected:
  UIConfigTest() {
    AndroidRuntime::Shared().ResetForTests();
    platform::AdvertClient::Shared().ResetForTests();
    // As after sign-in: subscribed to the stored choice.
    Quillmark::FirebaseManager::Instance()->SetPushable(Config().PUSH);
    // Throws away the requests the line above caused, so a test sees only those its own taps send.
    TakeTopicRequests();
    // The hook keeps a pointer to this fixture, so it must not outlive it; the destructor resets
    // the device first. Addresses are collected here instead of being opened.
    engine::Device::SetOpenUrlHook([this](const std::string& url) { opened.push_back(url); });
    GameManager::Instance()->Push<UIConfig>(Constants::kPREFAB_UI_CONFIG);
  }
  ~UIConfigTest() override {
    engine::Device::Reset();
    // Outstanding permission answers are allowed to arrive before the reset, so that none lands in
    // the state of the next test.
    AndroidRuntime::Shared().WaitForPending();
    AndroidRuntime::Shared().ResetForTests();
    platform::AdvertClient::Shared().ResetForTests();
  }

  // The messaging requests sent since the last call, as "subscribe English".
  static std::vector<std::string> TakeTopicRequests() {
    platform::CloudClient& client = platform::CloudClient::DefaultInstance();
    // Requests finish in the background, so they are waited for before the records are read.
    // Clearing afterwards drops records of other kinds too, not just the messaging ones returned
    // here.
    client.WaitIdle();
    std::vector<std::string> requests;
    for (const platform::CallRecord& record : client.Records()) {
      if (record.kind == platform::CallRecord::Kind::Messaging)
        requests.push_back(record.name + " " + record.payload.at("topic"));
    }
    client.ClearRecords();
    return requests;
  }
  // Taps the push switch on; the permission is answered as set and reaches the screen.
  void TurnPushOnAnswering(PermissionAnswer answer) {
    // The answer is set before the tap because the tap itself starts the permission request.
    AndroidRuntime::Shared().SetPermissionAnswer(Quillmark::PushManager::kPERMISSION_NOTIFICATIONS,
                                                 answer);
    TapOn<UIConfig>("Popup/Default/Push/Switch");
    AndroidRuntime::Shared().WaitForPending();
    harness.Step(2);
  }

  // Hands out the live record by reference: writing through it changes the game's settings in
  // memory.
  ConfigData& Config() { return DataManager::Instance()->ConfigData(); }
  // The record as the settings store keeps it.
  ConfigData StoredConfig() {
    // Loads into the same record Config() refers to, so changes not yet saved are overwritten. The
    // result is a copy and stays as it was when the live record changes later.
    DataManager::Instance()->LoadConfigData();
    return Config();
  }
  // The right (confirm) button of the popup in front.
  void ConfirmPopup() {
    Quillmark::UIPopUp* popup = Quillmark::FrontPopup();
    // Failing here leaves only this helper; the test goes on with its next step.
    ASSERT_NE(popup, nullptr);
    TapOn(popup->Buttons().back()->CacheGameObject());
  }
  std::string PopupText() {
    Quillmark::UIPopUp* popup = Quillmark::FrontPopup();
    return popup ? popup->MainText() : "";
  }

  // Addresses the game asked the device to open, oldest first.
  std::vector<std::string> opened;
};

TEST_F(UIConfigTest, OverTheLobbyShowsTheAccountActionsAndTheStoredChoices) {
  ASSERT_NE(Screen<UIConfig>(), nullptr);
  // The bars have to be open before the frame's position between them can be measured.
  OpenBars();
  ExpectBetweenTheBars(*Screen<UIConfig>(), {"Popup/Frame"});
  EXPECT_TRUE(Shown<UIConfig>("Popup/Default/LogOut"));
  EXPECT_TRUE(Shown<UIConfig>("Popup/Default/InputName"));
  EXPECT_TRUE(Shown<UIConfig>("Popup/Default"));
  EXPECT_FALSE(Shown<UIConfig>("Popup/Privacy"));
  EXPECT_EQ(Text<UIConfig>("Popup/Title"), "Settings");
  auto* english = Part<UIConfig>("Popup/Default/Language/English").GetComponent<ui::UISprite>();
  auto* korean = Part<UIConfig>("Popup/Default/Language/Korean").GetComponent<ui::UISprite>();
  // The language in use, English here, has the bt_10 sprite and the other one bt_12.
  EXPECT_EQ(english->SpriteName(), "bt_10");
  EXPECT_EQ(korean->SpriteName(), "bt_12");
  Capture("settings");

  TapOn<UIConfig>("Popup/TabPrivacy");
  // The two tabs exclude each other: selecting privacy hides the default page, which was the one
  // shown at first.
  EXPECT_FALSE(Shown<UIConfig>("Popup/Default"));
  EXPECT_TRUE(Shown<UIConfig>("Popup/Privacy/AOS"));
  EXPECT_FALSE(Shown<UIConfig>("Popup/Privacy/AOS/InfoBox"));
  EXPECT_EQ(Text<UIConfig>("Popup/Privacy/AOS/PersonalAd/State"), "Off");
  TapOn<UIConfig>("Popup/Privacy/AOS/Info");
  EXPECT_TRUE(Shown<UIConfig>("Popup/Privacy/AOS/InfoBox"));
  Capture("settings_privacy");
}

TEST_F(UIConfigTest, VolumesApplyAtOnceAndAreStoredWhenTheScreenCloses) {
  auto* music = Part<UIConfig>("Popup/Default/BGM/Slider").GetComponent<ui::UISlider>();
  auto* effects = Part<UIConfig>("Popup/Default/SFX/Slider").GetComponent<ui::UISlider>();
  music->SetValue(0.25f);
  effects->SetValue(0.5f);
  // The sound manager and the live record are checked while the screen is still open. StoredConfig
  // is not used yet because it would reload the record over volumes that are saved only on
  // closing.
  EXPECT_FLOAT_EQ(Quillmark::SoundManager::Instance()->GetBGMVolume(), 0.25f);
  EXPECT_FLOAT_EQ(Config().SFX_VOLUMN, 0.5f);
  harness.PressBack();
  StepUntil([&] { return Screen<UIConfig>() == nullptr; });
  const ConfigData stored = StoredConfig();
  EXPECT_FLOAT_EQ(stored.BGM_VOLUMN, 0.25f);
  EXPECT_FLOAT_EQ(stored.SFX_VOLUMN, 0.5f);
}

TEST_F(UIConfigTest, SwitchesAreStoredAndAppliedAsTheyChange) {
  ASSERT_TRUE(Config().VIBRATION);
  TapOn<UIConfig>("Popup/Default/Vibration/Switch");
  // Reading through StoredConfig shows that the switch was saved at the tap, with the screen still
  // open, unlike the volumes.
  EXPECT_FALSE(StoredConfig().VIBRATION);
  EXPECT_FALSE(Shown<UIConfig>("Popup/Default/Vibration/Switch/On"));

  // Push off, then on again on an Android level that asks: refused, it stays off and
  // subscribes nothing; granted, the current language's topic is subscribed.
  AndroidRuntime::Shared().SetApiLevel(
      Quillmark::PushManager::kMUST_REQUEST_PUSH_PERMISSION_API_LEVEL);
  ASSERT_TRUE(Config().PUSH);
  TapOn<UIConfig>("Popup/Default/Push/Switch");
  EXPECT_FALSE(StoredConfig().PUSH);
  // Taking the requests also clears them, so the check after the refusal sees only what came after
  // this point.
  const std::vector<std::string> off = TakeTopicRequests();
  ASSERT_FALSE(off.empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // topic after the prefix is left open.
  for (const std::string& request : off) EXPECT_EQ(request.rfind("unsubscribe ", 0), 0u) << request;
  TurnPushOnAnswering(PermissionAnswer::Denied);
  EXPECT_FALSE(StoredConfig().PUSH);
  EXPECT_FALSE(Shown<UIConfig>("Popup/Default/Push/Switch/On"));
  EXPECT_TRUE(TakeTopicRequests().empty());
  TurnPushOnAnswering(PermissionAnswer::Granted);
  EXPECT_TRUE(StoredConfig().PUSH);
  EXPECT_TRUE(Shown<UIConfig>("Popup/Default/Push/Switch/On"));
  const std::vector<std::string> on = TakeTopicRequests();
  ASSERT_FALSE(on.empty());
  // Only the last request is compared, which allows other requests to come before the
  // subscription.
  EXPECT_EQ(on.back(),
            "subscribe " + Quillmark::LocalizationSettings::Instance().GetCurrentLanguage());
  // Two requests, one for each attempt to turn push on: a refusal does not stop the next attempt
  // from asking again, and turning push off asks for nothing.
  EXPECT_EQ(
      AndroidRuntime::Shared().Calls(),
      (std::vector<std::string>{
          std::string("RequestPermission ") + Quillmark::PushManager::kPERMISSION_NOTIFICATIONS,
          std::string("RequestPermission ") + Quillmark::PushManager::kPERMISSION_NOTIFICATIONS}));

  // Personal adverts: off to on only through the popup's yes; on to off at once.
  TapOn<UIConfig>("Popup/TabPrivacy");
  TapOn<UIConfig>("Popup/Privacy/AOS/PersonalAd/Switch");
  EXPECT_EQ(PopupText(), "Turn personal adverts on?");
  // While the popup is open the stored value must still be off; it changes only with the confirm
  // button below.
  EXPECT_FALSE(StoredConfig().IS_PERSONAL_AD);
  ConfirmPopup();
  EXPECT_TRUE(StoredConfig().IS_PERSONAL_AD);
  EXPECT_EQ(Text<UIConfig>("Popup/Privacy/AOS/PersonalAd/State"), "On");
  TapOn<UIConfig>("Popup/Privacy/AOS/PersonalAd/Switch");
  EXPECT_EQ(Quillmark::FrontPopup(), nullptr);
  EXPECT_FALSE(StoredConfig().IS_PERSONAL_AD);
  // Each change reaches the advert client as the consent applied.
  std::vector<std::string> consent;
  // The log also holds other advert calls, so only those that set the consent are kept, in their
  // order.
  for (const std::string& call : platform::AdvertClient::Shared().Calls())
    if (call.rfind("SetHasUserConsent ", 0) == 0) consent.push_back(call);
  // The slice below steps back two from the end, which is undefined for a shorter list, so the
  // test must stop here if there are fewer. Only the last two are compared, as opening the screen
  // may have set the consent earlier.
  ASSERT_GE(consent.size(), 2u);
  EXPECT_EQ(std::vector(consent.end() - 2, consent.end()),
            (std::vector<std::string>{"SetHasUserConsent true", "SetHasUserConsent false"}));
}

TEST_F(UIConfigTest, PagesAndTheContactMailOpenOnlyTheirSafeAddresses) {
  TapOn<UIConfig>("Popup/TabPrivacy");
  TapOn<UIConfig>("Popup/Privacy/AOS/ToS");
  TapOn<UIConfig>("Popup/Privacy/AOS/PrivacyPolicy");
  TapOn<UIConfig>("Popup/Privacy/AOS/DoNotSell");
  // This page opens only after its popup is confirmed; the two before it open on the tap.
  ConfirmPopup();
  TapOn<UIConfig>("Popup/TabDefault");
  TapOn<UIConfig>("Popup/Default/ContactUs");
  ASSERT_EQ(opened.size(), 4u);
  EXPECT_EQ(opened[0], "https://quillmark.example/privacy_eng.php");
  // The terms and the privacy policy lead to the same page, so the second address equals the
  // first.
  EXPECT_EQ(opened[1], opened[0]);
  EXPECT_EQ(opened[2], "https://quillmark.example/donotsell_eng.php");
  // Only the recipient and the start of the query are compared; what follows is not fixed by this
  // test.
  EXPECT_EQ(opened[3].rfind("mailto:support@quillmark.example?", 0), 0u) << opened[3];
}

TEST_F(UIConfigTest, LanguageChangesBackThroughTheLogoToTheLobby) {
  TapOn<UIConfig>("Popup/Default/Language/English");
  // Tapping the language already in use raises a toast and does not restart the game.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"That language is already selected."}));
  TapOn<UIConfig>("Popup/Default/Language/Korean");
  EXPECT_EQ(PopupText(), "Switch to Korean and restart the game?");
  ConfirmPopup();
  // Both conditions are needed: the restart passes through the logo, and the test must not go on
  // while that is still up, even if a lobby exists.
  StepUntil([&] { return Screen<UILobby>() != nullptr && Screen<UILogo>() == nullptr; });
  EXPECT_EQ(Screen<UIConfig>(), nullptr);
  EXPECT_TRUE(Quillmark::LocalizationSettings::Instance().IsCurrentLanguage("Korean"));
  // The language lives in a shared object, so it is set back by hand; later tests would otherwise
  // start in Korean.
  Quillmark::LocalizationSettings::Instance().SetLanguage("English");
}

TEST_F(UIConfigTest, LogOutGoesBackToTheTitleWithNoLoginStored) {
  TapOn<UIConfig>("Popup/Default/LogOut");
  EXPECT_EQ(PopupText(), "Log out now?");
  ConfirmPopup();
  StepUntil([&] { return Screen<UILogo>() == nullptr && Screen<UIConfig>() == nullptr; });
  EXPECT_EQ(Screen<UILobby>(), nullptr);
  // The record is reloaded, so this shows the login type was cleared in the store and not just in
  // memory.
  EXPECT_EQ(StoredConfig().LOGIN_TYPE, kLOGIN_TYPE::None);
  ASSERT_NE(Screen<UILoginPopup>(), nullptr) << "the player picks a sign-in method again";
  // Of the three sign-in methods checked, only Google is offered; the two Apple platform ones stay
  // hidden.
  EXPECT_TRUE(Shown<UILoginPopup>("Frame/Grid/Google"));
  EXPECT_FALSE(Shown<UILoginPopup>("Frame/Grid/Apple"));
  EXPECT_FALSE(Shown<UILoginPopup>("Frame/Grid/GameCenter"));
  Capture("login_popup");
}

TEST_F(UIConfigTest, AnAccountNotAGuestGetsTheLinkButtonGreyed) {
  // The fixture has already opened the screen, so a login type written straight into the record
  // does not show until the button is updated by the next call.
  Config().LOGIN_TYPE = kLOGIN_TYPE::Google;
  Screen<UIConfig>()->UpdateLinkAccount();
  auto* background = Part<UIConfig>("Popup/Default/LinkAccount").GetComponent<ui::UISprite>();
  EXPECT_FLOAT_EQ(background->GetColor().r, 0.5f);
  // The greyed button still takes taps, but answers with a toast.
  TapOn<UIConfig>("Popup/Default/LinkAccount");
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"This account is already linked."}));
}

}  // namespace
