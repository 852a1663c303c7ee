/*
 * Parses pairs of story rows and option rows from JSON text and compares the problems
 * FindMalformedRows reports with an exact list, so wording and order both count.
 */
#include <gtest/gtest.h>

#include "story/interpreter/MalformedRows.h"
#include "story/records/StoryScriptFile.h"

namespace {

struct MalformedCase {
  const char* rows;
  const char* options;
  std::vector<std::string> problems;
};

// Each malformed row is named once; well-formed rows (speed 0, options whose caption
// and branch rows exist) are not.
TEST(MalformedRowsTest, NamesNegativeSpeedsAndOptionsWithoutTheirRows) {
  // Row 2 is a caption with row 3 as its branch. Row 3 has no row 4 after it, and the last row
  // sits at the largest int32, where caption + 1 cannot be represented.
  constexpr const char* kCHOICE = R"([
    {"INDEX": 1, "SCRIPT": {"ENGLISH": "choose", "SPEED": 0}, "SELECT": {"GROUP_CODE": 7}},
    {"INDEX": 2, "SCRIPT": {"ENGLISH": "Go", "SELECT_TYPE": 1}},
    {"INDEX": 3, "SCRIPT": {"ENGLISH": "went", "SELECT_TYPE": 1}},
    {"INDEX": 2147483647, "SCRIPT": {"ENGLISH": "last", "SELECT_TYPE": 2}}])";
  // Options 4 and 5 have a caption but no following row. Option 6 is not reported because no row
  // opens group 8.
  const MalformedCase cases[] = {
      {kCHOICE, R"([{"GROUP_CODE": 7, "SELECT_INDEX": 1, "BUTTON_INDEX": 2}])", {}},
      {R"([{"INDEX": 1, "SCRIPT": {"ENGLISH": "x", "SPEED": -1, "AUTO": true}}])",
       "[]",
       {"row 1: negative SPEED"}},
      {kCHOICE,
       R"([{"GROUP_CODE": 7, "SELECT_INDEX": 4, "BUTTON_INDEX": 3}])",
       {"row 1: option 4 has no caption or branch row"}},
      {kCHOICE,
       R"([{"GROUP_CODE": 7, "SELECT_INDEX": 5, "BUTTON_INDEX": 2147483647}])",
       {"row 1: option 5 has no caption or branch row"}},
      {kCHOICE, R"([{"GROUP_CODE": 8, "SELECT_INDEX": 6, "BUTTON_INDEX": 9}])", {}},
  };
  for (const MalformedCase& c : cases) {
    EXPECT_EQ(Quillmark::FindMalformedRows(ParseStoryScript(c.rows), ParseSelectList(c.options)),
              c.problems)
        << c.options;
  }
}

}  // namespace
