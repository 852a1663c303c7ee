#include <gtest/gtest.h>

#include "framework/text/TextFormat.h"

namespace {

TEST(TextFormatTest, FillsPlaceholdersLiterallyAndNeverReadsAnArgumentAsAFormat) {
  EXPECT_EQ(FormatText("Restores life stats by {0}", {"50"}), "Restores life stats by 50");
  EXPECT_EQ(FormatText("{0}_{1}", {"Tool", "1700000000000"}), "Tool_1700000000000");
  EXPECT_EQ(FormatText("sfx_dig", {"SUCCESS"}), "sfx_dig") << "a text without a placeholder";
  EXPECT_EQ(FormatText("{0} {0}", {"{1}", "x"}), "{1} {1}") << "an argument is not searched";
  EXPECT_EQ(FormatText("{2} %s {:>10}", {"a"}), "{2} %s {:>10}") << "nothing else is a format";
}

// Names as players type them, in the name confirmation and in the favour popup's reward
// text (three arguments: the name twice and the amount): each stays exactly as typed.
TEST(TextFormatTest, TypedNamesStayAsTypedInEveryArgument) {
  for (const char* name : {"{0}", "{1}", "{2}", "{0}{1}{2}", "[ff0000]Red[-]", "%s%n", "{}"}) {
    SCOPED_TRACE(name);
    const std::string typed = name;
    EXPECT_EQ(FormatText("Use \"{0}\" as your name?", {typed}),
              "Use \"" + typed + "\" as your name?");
    EXPECT_EQ(FormatText("You got {0}! {1} x{2}", {typed, typed, "3"}),
              "You got " + typed + "! " + typed + " x3");
    EXPECT_EQ(FormatText("{0}을(를) 받았어요! {1} x{2}", {typed, typed, "3"}),
              typed + "을(를) 받았어요! " + typed + " x3");
  }
}

}  // namespace
