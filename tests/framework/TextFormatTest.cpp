#include <gtest/gtest.h>

#include "screens/common/TextFormat.h"

namespace {

TEST(TextFormatTest, FillsPlaceholdersLiterallyAndNeverReadsAnArgumentAsAFormat) {
  EXPECT_EQ(FormatText("Restores life stats by {0}", {"50"}), "Restores life stats by 50");
  EXPECT_EQ(FormatText("{0}_{1}", {"Tool", "1700000000000"}), "Tool_1700000000000");
  EXPECT_EQ(FormatText("sfx_dig", {"SUCCESS"}), "sfx_dig") << "a text without a placeholder";
  EXPECT_EQ(FormatText("{0} {0}", {"{1}", "x"}), "{1} {1}") << "an argument is not searched";
  EXPECT_EQ(FormatText("{2} %s {:>10}", {"a"}), "{2} %s {:>10}") << "nothing else is a format";
}

}  // namespace
