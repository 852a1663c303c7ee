/*
 * Checks ParseScript as a pure text-to-steps function, with no scene behind it. One script with
 * the accepted step forms is compared field by field, a table pairs malformed lines with their
 * exact messages, and a mixed script shows that parsing goes on after a fault. Steps and errors
 * come back side by side, and both carry line numbers counted from 1 in the source text.
 */
#include "app/script/ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptStep::Kind;

// The script has fifteen lines, but the comment and the blank line make no step, so thirteen
// remain. The indexes below are step positions and not line numbers.
TEST(ScriptParserTest, ReadsEveryStepWithItsArgumentsAndDefaults) {
  const ParsedScript parsed = ParseScript(
      "# a comment\n"
      "\n"
      "wait 1.5\n"
      "wait-screen UITitle\n"
      "wait-screen Quillmark.UIPopUp 5\n"
      "tap UILobby.OnClickStart\n"
      "tap Quillmark.UIPopUp.OnTouchButton 2\n"
      "tap-popup 1\n"
      "tap-at 360 -20.5\n"
      "back\n"
      "type  my name \n"
      "type \" padded \"\n"
      "capture lobby-first\n"
      "expect-screen UILobby\n"
      "expect-text UIPopUp OK, thanks\r\n");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
  ASSERT_EQ(parsed.steps.size(), 13u);
  const Script& s = parsed.steps;
  EXPECT_EQ(s[0].kind, Kind::Wait);
  EXPECT_DOUBLE_EQ(s[0].seconds, 1.5);
  // Skipped lines still count: the first step stands on the third line.
  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[1].screenClass, "UITitle");
  EXPECT_DOUBLE_EQ(s[1].seconds, 30) << "the default wait for a screen";
  EXPECT_DOUBLE_EQ(s[2].seconds, 5);
  EXPECT_EQ(s[3].screenClass, "UILobby");
  EXPECT_EQ(s[3].method, "OnClickStart");
  // The button number defaults to 1 when the line gives none.
  EXPECT_EQ(s[3].index, 1);
  EXPECT_EQ(s[4].screenClass, "Quillmark.UIPopUp") << "the method follows the last point";
  EXPECT_EQ(s[4].method, "OnTouchButton");
  EXPECT_EQ(s[4].index, 2);
  EXPECT_EQ(s[5].index, 1);
  EXPECT_FLOAT_EQ(s[6].x, 360);
  EXPECT_FLOAT_EQ(s[6].y, -20.5f);
  EXPECT_EQ(s[7].kind, Kind::Back);
  // Unquoted text loses the spaces around it but keeps those inside; quotes keep the outer ones,
  // as the next check shows.
  EXPECT_EQ(s[8].text, "my name");
  EXPECT_EQ(s[9].text, " padded ");
  // The script gives a bare name and the parser adds the extension.
  EXPECT_EQ(s[10].text, "lobby-first.png");
  EXPECT_EQ(s[11].kind, Kind::ExpectScreen);
  EXPECT_EQ(s[12].screenClass, "UIPopUp");
  // The text is the whole rest of the line, comma and space included. This line ends in a carriage
  // return and a newline, and neither may reach the text or the source.
  EXPECT_EQ(s[12].text, "OK, thanks");
  EXPECT_EQ(s[12].source, "expect-text UIPopUp OK, thanks");
}

TEST(ScriptParserTest, RefusesEveryMalformedLineWithItsNumber) {
  // Step names are case-sensitive. Numbers must use up the whole word, so "2s" fails, and "nan" is
  // refused although C number parsing would accept it. Capture names can neither hold a slash nor
  // start with a point.
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"jump 3", "line 1: unknown step 'jump'"},
      {"Wait 3", "line 1: unknown step 'Wait'"},
      {"wait", "line 1: wait takes seconds: wait S"},
      {"wait -1", "line 1: '-1' is not a number of seconds"},
      {"wait 2s", "line 1: '2s' is not a number of seconds"},
      {"wait nan", "line 1: 'nan' is not a number of seconds"},
      {"wait-screen", "line 1: wait-screen takes a class: wait-screen CLASS [S]"},
      {"wait-screen UITitle soon", "line 1: 'soon' is not a number of seconds"},
      {"tap UITitle", "line 1: tap takes a screen class and a method: tap CLASS.METHOD [N]"},
      {"tap UITitle.", "line 1: tap takes a screen class and a method: tap CLASS.METHOD [N]"},
      {"tap UITitle.OnStart 0", "line 1: '0' is not a count from 1"},
      {"tap UITitle.OnStart 1 2",
       "line 1: tap takes a screen class and a method: tap CLASS.METHOD [N]"},
      {"tap-popup", "line 1: tap-popup takes a button number: tap-popup N"},
      {"tap-at 10", "line 1: tap-at takes design pixels: tap-at X Y"},
      {"back now", "line 1: back takes nothing"},
      {"type", "line 1: type takes a text: type TEXT"},
      {"capture ../outside",
       "line 1: capture takes a plain file name (letters, digits, '_', '-', '.'): capture NAME"},
      {"capture .hidden",
       "line 1: capture takes a plain file name (letters, digits, '_', '-', '.'): capture NAME"},
      {"capture a/b",
       "line 1: capture takes a plain file name (letters, digits, '_', '-', '.'): capture NAME"},
      {"expect-screen", "line 1: expect-screen takes a class: expect-screen CLASS"},
      {"expect-text UITitle",
       "line 1: expect-text takes a class and a text: expect-text CLASS TEXT"},
  };
  for (const auto& c : cases) {
    // The line is passed without a newline at its end, so this also covers a last line that is not
    // terminated.
    const ParsedScript parsed = ParseScript(c.line);
    EXPECT_TRUE(parsed.steps.empty()) << c.line;
    // Fatal, because the check below reads the first error.
    ASSERT_EQ(parsed.errors.size(), 1u) << c.line;
    EXPECT_EQ(parsed.errors[0], c.error);
  }
}

TEST(ScriptParserTest, ReportsEveryFaultOfAScriptNotOnlyTheFirst) {
  const ParsedScript parsed = ParseScript("wait 1\njump\n# fine\nback twice\nwait 2\n");
  EXPECT_EQ(parsed.errors, (std::vector<std::string>{"line 2: unknown step 'jump'",
                                                     "line 4: back takes nothing"}));
}

}  // namespace
