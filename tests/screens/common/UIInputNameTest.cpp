/*
 * Exercises the name entry layer: which names it accepts, how a confirmed name travels, and how
 * the layer behaves when left or opened over the settings. A typed value goes through the confirm
 * button, which either raises a toast or opens a popup; the popup's yes sends one packet, updates
 * the stored and local name and closes the layer. The helpers look up the current layer or front
 * popup on each call, so they keep working after the layer is reopened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "framework/popup/UIPopUp.h"
#include "framework/popup/UIPopUpButton.h"
#include "framework/screens/ScreenLookup.h"
#include "screens/common/UIInputName.h"
#include "screens/config/UIConfig.h"
#include "tests/screens/common/MenuFixture.h"
#include "ui/UIInput.h"
#include "ui/UISprite.h"

namespace {

using Quillmark::GameManager;

class UIInputNameTest : public test::MenuTest {
 protected:
  void Open() {
    GameManager::Instance()->Push<UIInputName>(Constants::kPREFAB_UI_COMMON_INPUT_NAME);
  }
  ui::UIInput& Input() { return *Part<UIInputName>("Frame/Input").GetComponent<ui::UIInput>(); }
  std::string PopupText() {
    Quillmark::UIPopUp* popup = Quillmark::FrontPopup();
    return popup ? popup->MainText() : "";
  }
  // The right (yes) button of the popup in front.
  void ConfirmPopup() {
    Quillmark::UIPopUp* popup = Quillmark::FrontPopup();
    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // line.
    ASSERT_NE(popup, nullptr);
    TapOn(popup->Buttons().back()->CacheGameObject());
  }
};

TEST_F(UIInputNameTest, NamesAreCheckedOnConfirmAndStoredThroughThePacket) {
  struct Case {
    std::string typed;
    std::string stored;  // empty: refused with toast 5013
  };
  // The cases share one player and run in order, so each accepted name replaces the one stored
  // before it. The last case types nothing and still expects a name, which is why an empty string
  // in stored can mark a refusal without clashing.
  const std::vector<Case> cases = {
      {"A", ""},                          // one character
      {"하", ""},                         // one syllable
      {"Hana Kim", ""},                   // a space
      {"Hana-Kim", ""},                   // a dash
      {"Zoë", ""},                        // an accented letter
      {"[b]Hana", ""},                    // label tags
      {std::string("Ha\0na", 5), ""},     // a NUL character
      {"Hana\xF0\x9F\x98\x80", ""},       // beyond the basic plane
      {"하나", "하나"},                   // two Hangul syllables
      {"ㅎㅏ", ""},                       // a vowel jamo: only the consonants U+3131..U+314E
      {"ㄱㅎ", "ㄱㅎ"},                   // consonant jamo
      {"Hana2", "Hana2"},                 // letters and a digit
      {"ABCDEFGHIJKLM", "ABCDEFGHIJKL"},  // the field keeps 12 characters
      {"", "Survivor"},                   // the placeholder name
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Input().SetValue(c.typed);
    TapOn<UIInputName>("Frame/Confirm");
    if (c.stored.empty()) {
      EXPECT_EQ(Toasts(),
                (std::vector<std::string>{"Names take 2 to 12 letters, digits or Hangul only."}));
      EXPECT_EQ(Quillmark::FrontPopup(), nullptr);
      // A refusal leaves the layer open, so the next case types into the same field. The toasts
      // are cleared because the checks compare the whole list.
      ClearToasts();
      continue;
    }
    EXPECT_EQ(PopupText(), "Set your name to '" + c.stored + "'?");
    ConfirmPopup();
    // The layer closes as the last visible step of a confirmed name, so the packet and the stored
    // values are read after it is gone.
    StepUntil([&] { return Screen<UIInputName>() == nullptr; });
    const std::vector<engine::Json> sent = SentPackets();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (engine::Json{{"NAME", c.stored}}));
    EXPECT_EQ(Stored("NAME"), c.stored);
    EXPECT_EQ(DataManager::Instance()->UserData().NAME, c.stored);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Your name is now '" + c.stored + "'."}));
    ClearToasts();
    // An accepted name closed the layer, so it is opened again both for the check below and for
    // the next case.
    Open();
    EXPECT_EQ(Input().Value(), c.stored) << "the field opens with the current name";
  }
}

TEST_F(UIInputNameTest, BackLeavesOnlyWithANameAndNoOtherwise) {
  Open();
  EXPECT_EQ(Text<UIInputName>("Frame/Input/Placeholder"), "Survivor");
  EXPECT_TRUE(Shown<UIInputName>("Frame/Input/Placeholder"));
  EXPECT_EQ(Part<UIInputName>("BG").GetComponent<ui::UISprite>()->SpriteName(), "Loading");
  Capture("input_name");
  harness.PressBack();
  harness.Step(1, kFRAME);
  EXPECT_NE(Screen<UIInputName>(), nullptr);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Please choose a name first."}));

  // Refusing the confirmation sends nothing and keeps the layer.
  Input().SetValue("Hana");
  EXPECT_FALSE(Shown<UIInputName>("Frame/Input/Placeholder"));
  TapOn<UIInputName>("Frame/Confirm");
  Quillmark::UIPopUp* popup = Quillmark::FrontPopup();
  ASSERT_NE(popup, nullptr);
  TapOn(popup->Buttons().front()->CacheGameObject());
  // Waiting until idle gives a wrongly sent packet time to show up; checking at once could pass
  // too early.
  StepUntilIdle();
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_NE(Screen<UIInputName>(), nullptr);

  // Gives the player a name without going through the confirm button; the back key that was
  // refused above now closes the layer.
  Change(R"({"NAME": "Hana"})");
  harness.PressBack();
  StepUntil([&] { return Screen<UIInputName>() == nullptr; });
}

TEST_F(UIInputNameTest, OverTheSettingsTheBackgroundIsDarkAndTheCurrentNameShown) {
  Change(R"({"NAME": "하나"})");
  GameManager::Instance()->Push<UIConfig>(Constants::kPREFAB_UI_CONFIG);
  TapOn<UIConfig>("Popup/Default/InputName");
  ASSERT_NE(Screen<UIInputName>(), nullptr);
  // The same layer shows the "Loading" sprite when opened on its own; over the settings it is a
  // black sheet at 0.86 alpha.
  auto* background = Part<UIInputName>("BG").GetComponent<ui::UISprite>();
  EXPECT_EQ(background->SpriteName(), "BG_Black");
  EXPECT_FLOAT_EQ(background->GetColor().a, 0.86f);
  EXPECT_EQ(Input().Value(), "하나");
  Capture("input_name_settings");
}

}  // namespace
