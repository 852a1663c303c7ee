/*
 * Exercises the progress bar, slider, toggle and text input through the shared UI fixture. Values
 * are set directly or by taps at world positions, and the tests read back both the control and the
 * widget it drives. Text goes through the single TextEntry instance, which passes it to the
 * selected input when a frame runs.
 */
#include "engine/render/TextEntry.h"
#include "tests/ui/UiFixture.h"
#include "ui/UIInput.h"
#include "ui/UILabel.h"
#include "ui/UIProgressBar.h"
#include "ui/UIToggle.h"

namespace test {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, ProgressBarFillsFilledSpriteOrShrinksWidth) {
  auto* filled = Make("Fill")->AddComponent<ui::UISprite>();
  filled->SetType(ui::PictureFill::Type::Filled);
  auto* bar = Make("Bar")->AddComponent<ui::UIProgressBar>();
  bar->SetForeground(filled);
  bar->SetValue(0.25f);
  EXPECT_FLOAT_EQ(filled->FillAmount(), 0.25f);

  auto* plain = Make("Plain")->AddComponent<ui::UISprite>();
  plain->SetWidth(200);
  // A sprite that is not of the Filled type shows the value by its width; its 200 counts as full.
  bar->SetForeground(plain);
  bar->SetNumberOfSteps(5);
  // Five steps are 0, 0.25, 0.5, 0.75 and 1. 0.6 * 4 is 2.4, which rounds to step 2, and half of
  // 200 is 100.
  bar->SetValue(0.6f);  // nearest step: 0.5
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
  EXPECT_EQ(plain->Width(), 100);
  // Values above 1 are held at 1, so the bar is full and no wider.
  bar->SetValue(7);
  EXPECT_EQ(plain->Width(), 200);
}

TEST_F(ControlsTest, SliderTakesValueFromTouch) {
  ui::UIWidget* track = MakeButton("Slider", m_Root, 1, {200, 40});
  auto* slider = track->gameObject().AddComponent<ui::UISlider>();
  slider->SetForeground(track);
  slider->SetValue(0);
  // The track spans -100 to 100, so (50 + 100) / 200 is 0.75.
  TapWorld(50, 0);  // centre pivot: world x 50 is three quarters along
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

TEST_F(ControlsTest, ToggleGroupActsAsRadio) {
  auto* check = Make("Check")->AddComponent<ui::UISprite>();
  ui::UIWidget* a = MakeButton("A", m_Root, 1);
  ui::UIWidget* b = MakeButton("B", m_Root, 1);
  b->transform().localPosition = {200, 0, 0};
  auto* ta = a->gameObject().AddComponent<ui::UIToggle>();
  auto* tb = b->gameObject().AddComponent<ui::UIToggle>();
  ta->SetGroup(1);
  tb->SetGroup(1);
  // Only A has a checkmark, so its alpha follows A alone.
  ta->SetCheckmark(check);
  TapWorld(0, 0);
  EXPECT_TRUE(ta->Value());
  EXPECT_FLOAT_EQ(check->Alpha(), 1);
  TapWorld(0, 0);  // tapping the one that is on keeps it on
  EXPECT_TRUE(ta->Value());
  TapWorld(200, 0);
  EXPECT_TRUE(tb->Value());
  EXPECT_FALSE(ta->Value());
  EXPECT_FLOAT_EQ(check->Alpha(), 0);
}

TEST_F(ControlsTest, InputTakesTextUpToLimitAndSubmits) {
  ui::UIWidget* field = MakeButton("Name", m_Root, 1, {300, 60});
  auto* input = field->gameObject().AddComponent<ui::UIInput>();
  auto* label = Make("Text", &field->gameObject())->AddComponent<ui::UILabel>();
  input->SetLabel(label);
  input->SetCharacterLimit(4);
  std::vector<std::string> submitted;
  auto connection =
      input->OnSubmit().Subscribe([&](const std::string& v) { submitted.push_back(v); });

  engine::TextEntry& entry = engine::TextEntry::Instance();
  entry.QueueText("ignored");  // typed while nothing is selected
  TapWorld(0, 0);
  EXPECT_TRUE(input->IsSelected());
  EXPECT_TRUE(entry.Wanted());
  // Four characters but twelve bytes in UTF-8: the limit counts characters. They fill it, so the x
  // that follows is dropped.
  entry.QueueText("생존자들");
  entry.QueueText("x");
  m_Harness.Step();
  EXPECT_EQ(input->Value(), "생존자들");
  EXPECT_EQ(label->Text(), "생존자들");

  // Backspace takes a whole character, not one byte, and is handled before the submit queued after
  // it.
  entry.QueueBackspace();
  entry.QueueSubmit();
  m_Harness.Step();
  EXPECT_EQ(submitted, std::vector<std::string>{"생존자"});
  EXPECT_FALSE(input->IsSelected());
  EXPECT_FALSE(entry.Wanted());
}

}  // namespace
}  // namespace test
