/*
 * Checks the reader that turns JSON rows of INDEX and SCRIPT into a table from code to text in one
 * language. Faulty input is skipped without an error and the good rows around it are kept.
 */
#include <gtest/gtest.h>

#include "framework/text/TextTableReader.h"

namespace {

using Quillmark::ReadTextTable;
using Quillmark::TextTable;

TEST(TextTableReaderTest, KeepsOnlyTheCurrentLanguage) {
  TextTable table;
  ReadTextTable(R"([{"INDEX": 1501, "SCRIPT": {"KOREAN": "확인", "ENGLISH": "OK"}}])", "ENGLISH",
                table);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.at(1501), "OK");
}

TEST(TextTableReaderTest, RowsOfTheWrongShapeAreSkippedAndTheRestRead) {
  struct Case {
    const char* name;
    const char* json;
    TextTable expected;
  };
  // A row needs an INDEX and an object as SCRIPT to enter the table. Once it has both, a missing
  // or non-string text still stores the code with empty text. Input that is not an array, or not
  // JSON at all, leaves the table empty.
  const Case cases[] = {
      {"row without SCRIPT",
       R"([{"INDEX": 1}, {"INDEX": 2, "SCRIPT": {"ENGLISH": "b"}}])",
       {{2, "b"}}},
      {"language missing: code with empty text",
       R"([{"INDEX": 3, "SCRIPT": {"KOREAN": "가"}}])",
       {{3, ""}}},
      {"SCRIPT not an object",
       R"([{"INDEX": 4, "SCRIPT": "x"}, {"INDEX": 5, "SCRIPT": {}}])",
       {{5, ""}}},
      {"row not an object", R"([7, {"INDEX": 6, "SCRIPT": {"ENGLISH": "f"}}])", {{6, "f"}}},
      {"no INDEX", R"([{"SCRIPT": {"ENGLISH": "g"}}])", {}},
      {"text not a string", R"([{"INDEX": 8, "SCRIPT": {"ENGLISH": 12}}])", {{8, ""}}},
      {"not an array", R"({"INDEX": 1, "SCRIPT": {"ENGLISH": "a"}})", {}},
      {"not JSON", "[{", {}},
      {"tags kept as they stand",
       R"([{"INDEX": 9, "SCRIPT": {"ENGLISH": "[ff0000]Hi[-]"}}])",
       {{9, "[ff0000]Hi[-]"}}},
  };
  for (const Case& c : cases) {
    TextTable table;
    ReadTextTable(c.json, "ENGLISH", table);
    EXPECT_EQ(table, c.expected) << c.name;
  }
}

// The reader does not clear the table, so several sources can be read into one.
TEST(TextTableReaderTest, ReadingAddsToWhatTheTableHolds) {
  TextTable table{{1, "kept"}};
  ReadTextTable(R"([{"INDEX": 2, "SCRIPT": {"ENGLISH": "new"}}])", "ENGLISH", table);
  EXPECT_EQ(table, (TextTable{{1, "kept"}, {2, "new"}}));
}

}  // namespace
