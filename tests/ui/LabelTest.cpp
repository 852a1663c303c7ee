/*
 * Checks label text from markup to layout. Parameterised cases compare parsed tags with the
 * expected runs, each a text with an optional colour and style flags. The label tests then build
 * real labels and compare measured size, line count and printed font size for each overflow mode.
 * Expected heights come from the font's own line height, so they hold whatever the default font
 * measures.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "tests/ui/UiFixture.h"
#include "ui/TextMarkup.h"
#include "ui/UILabel.h"

namespace test {
namespace {

struct MarkupCase {
  const char* text;
  std::vector<ui::TextRun> runs;
};

// Names a case by its source text, so test names stay readable and stable.
void PrintTo(const MarkupCase& markupCase, std::ostream* out) {
  *out << markupCase.text;
}

const engine::Color kRed{1, 0, 0, 1};
// 80 in hex is 128, hence 128 / 255.
const engine::Color kGreenHalf{0, 1, 0, 128 / 255.0f};

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, ParsesTagsIntoRuns) {
  EXPECT_EQ(ui::ParseMarkup(GetParam().text), GetParam().runs);
}

// A colour without alpha digits takes the alpha of the colour around it: the red inside the
// half-clear green is half clear too. A closing [-] returns to the colour before it, and with none
// open it simply vanishes. Style tags are independent switches, so b can close while i stays open.
// The flags stand for bold, italic, underline and strike, in that order.
INSTANTIATE_TEST_SUITE_P(
    Tags, MarkupTest,
    ::testing::Values(
        MarkupCase{"plain", {{"plain", std::nullopt, {}}}},
        MarkupCase{"a[FF0000]red[-]b",
                   {{"a", std::nullopt, {}}, {"red", kRed, {}}, {"b", std::nullopt, {}}}},
        MarkupCase{"[00FF0080]g[FF0000]r[-]g[-]",
                   {{"g", kGreenHalf, {}},
                    {"r", engine::Color{1, 0, 0, 128 / 255.0f}, {}},
                    {"g", kGreenHalf, {}}}},
        MarkupCase{"[b]B[i]BI[/b]I[/i][u]U[/u][s]S[/s]",
                   {{"B", std::nullopt, {true, false, false, false}},
                    {"BI", std::nullopt, {true, true, false, false}},
                    {"I", std::nullopt, {false, true, false, false}},
                    {"U", std::nullopt, {false, false, true, false}},
                    {"S", std::nullopt, {false, false, false, true}}}},
        // Anything else in brackets is text, including near-miss colours.
        MarkupCase{"[name] [FF00] [GGGGGG] [x", {{"[name] [FF00] [GGGGGG] [x", std::nullopt, {}}}},
        MarkupCase{"[-]only pop", {{"only pop", std::nullopt, {}}}}));

TEST(MarkupStripTest, RemovesOnlyTags) {
  // [hp] is no known tag, so it stays, just as it would be shown.
  EXPECT_EQ(ui::StripMarkup("[FF0000]체력[-] [b]+10[/b] [hp]"), "체력 +10 [hp]");
}

using LabelTest = UiTest;

// The height is 40 for each label, which matters to the modes that fit text into the box. Width 0
// is used with ResizeFreely, where the text sets the width.
ui::UILabel* MakeLabel(UiTest& t, const std::string& text, int width, ui::UILabel::Overflow mode) {
  auto* label = t.Make("Label")->AddComponent<ui::UILabel>();
  label->SetDimensions(width, 40);
  label->SetFontSize(24);
  label->SetOverflow(mode);
  label->SetText(text);
  return label;
}

TEST_F(LabelTest, MeasuredHeightCountsWrappedLines) {
  const float line = static_cast<float>(engine::Font::Default().LineHeight(24));
  ui::UILabel* label = MakeLabel(*this, "하나", 400, ui::UILabel::Overflow::ResizeHeight);
  EXPECT_FLOAT_EQ(label->MeasuredHeight(), line);
  // The widget's height is a whole number, so it is rounded up to hold the full line.
  EXPECT_EQ(label->Height(), static_cast<int>(std::ceil(line)));

  label->SetSpacingY(4);
  label->SetText("first line\nsecond line\nthird");
  // Spacing goes between lines only: three lines have two gaps of 4.
  EXPECT_FLOAT_EQ(label->MeasuredHeight(), 3 * line + 2 * 4);

  // Narrow: words wrap, each line fits the width.
  label->SetSpacingY(0);
  label->SetWidth(120);
  label->SetText("alpha beta gamma delta epsilon");
  // Ensures that wrapping took place; otherwise the checks below would say little.
  EXPECT_GT(label->Layout().lines.size(), 1u);
  for (const auto& l : label->Layout().lines) EXPECT_LE(l.width, 120);
  EXPECT_FLOAT_EQ(label->MeasuredHeight(), label->Layout().lines.size() * line);
}

TEST_F(LabelTest, TagsTakeNoSpaceAndColourTheirRun) {
  ui::UILabel* tagged =
      MakeLabel(*this, "[FF0000]빨강[-] 보통", 0, ui::UILabel::Overflow::ResizeFreely);
  ui::UILabel* plain = MakeLabel(*this, "빨강 보통", 0, ui::UILabel::Overflow::ResizeFreely);
  // The tagged text is laid out in several runs, so a difference of up to one unit is allowed.
  EXPECT_NEAR(tagged->PrintedSize().x, plain->PrintedSize().x, 1.0f);
  EXPECT_EQ(tagged->Width(), static_cast<int>(std::ceil(tagged->PrintedSize().x)));

  const engine::DrawList list = Submitted();
  ASSERT_GE(list.Commands().size(), 2u);
  // Both labels have the same depth and the tagged one was made first, so the first command is its
  // red run.
  const engine::Vertex first = list.Vertices()[list.Commands()[0].firstVertex];
  EXPECT_EQ(first.color, kRed);
}

TEST_F(LabelTest, AnyFontSizeLaysOutWithinTheFontsRange) {
  // Sizes far above the font's limit, zero and a negative one: the printed size is held between 1
  // and kMaxPixelSize, and the text still takes up room.
  for (int size : {65536, 20000, std::numeric_limits<int>::max(), 0, -7}) {
    ui::UILabel* label = MakeLabel(*this, "큰 글자", 0, ui::UILabel::Overflow::ResizeFreely);
    label->SetFontSize(size);
    EXPECT_GE(label->PrintedFontSize(), 1) << size;
    EXPECT_LE(label->PrintedFontSize(), engine::Font::kMaxPixelSize) << size;
    EXPECT_GT(label->Width(), 0) << size;
  }
}

TEST_F(LabelTest, OverflowModesFitTheBox) {
  const std::string text = "one two three four five six seven eight nine ten";
  // Shrinking lowers the font size from 24 until the wrapped text fits the 40 of height.
  ui::UILabel* shrink = MakeLabel(*this, text, 150, ui::UILabel::Overflow::ShrinkContent);
  EXPECT_LT(shrink->PrintedFontSize(), 24);
  EXPECT_LE(shrink->MeasuredHeight(), 40);

  // Clamping keeps the size and drops the lines that do not fit, which leaves one.
  ui::UILabel* clamp = MakeLabel(*this, text, 150, ui::UILabel::Overflow::ClampContent);
  EXPECT_EQ(clamp->PrintedFontSize(), 24);
  EXPECT_EQ(clamp->Layout().lines.size(), 1u);

  // The given width of 150 does not bind here: the text stays on one line and the widget grows.
  ui::UILabel* freely = MakeLabel(*this, text, 150, ui::UILabel::Overflow::ResizeFreely);
  EXPECT_EQ(freely->Layout().lines.size(), 1u);
  EXPECT_GT(freely->Width(), 150);
}

TEST_F(LabelTest, EmptyTextMeasuresZero) {
  ui::UILabel* label = MakeLabel(*this, "", 100, ui::UILabel::Overflow::ResizeHeight);
  // Empty text counts as no lines, not as one blank line, so even a label that sizes its own
  // height measures 0.
  EXPECT_FLOAT_EQ(label->MeasuredHeight(), 0);
  EXPECT_TRUE(Submitted().Commands().empty());
}

}  // namespace
}  // namespace test
