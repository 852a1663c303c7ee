/*
 * Checks an episode's rows and options without changing them and collects one message per problem
 * found. FindMalformedRows walks the rows in list order and hands those with a choice to
 * CheckOptions, which looks up the rows that the options point to.
 */
#include "story/interpreter/MalformedRows.h"

#include <algorithm>

#include "story/interpreter/VNScriptInterpreter.h"

namespace Quillmark {
namespace {

// Matches the INDEX field, not the position in the list, so gaps and unsorted rows are fine.
bool HasRow(const std::vector<VNStoryData>& rows, int32_t index) {
  return std::any_of(rows.begin(), rows.end(),
                     [index](const VNStoryData& row) { return row.INDEX == index; });
}

void CheckOptions(const std::vector<VNStoryData>& rows, const VNStoryData& row,
                  const std::vector<VNSelectData>& options, std::vector<std::string>& problems) {
  for (const VNSelectData& option : options) {
    if (option.GROUP_CODE != row.SELECT.GROUP_CODE) continue;
    const std::optional<int32_t> branch = VNScriptInterpreter::NextIndex(option.BUTTON_INDEX);
    // An option with BUTTON_INDEX 7 needs rows 7 and 8. The test of branch must come before
    // *branch, which is empty for the highest integer.
    if (!HasRow(rows, option.BUTTON_INDEX) || !branch || !HasRow(rows, *branch)) {
      problems.push_back("row " + std::to_string(row.INDEX) + ": option " +
                         std::to_string(option.SELECT_INDEX) + " has no caption or branch row");
    }
  }
}

}  // namespace

std::vector<std::string> FindMalformedRows(const std::vector<VNStoryData>& rows,
                                           const std::vector<VNSelectData>& options) {
  std::vector<std::string> problems;
  for (const VNStoryData& row : rows) {
    if (row.SCRIPT.SPEED < 0) {
      problems.push_back("row " + std::to_string(row.INDEX) + ": negative SPEED");
    }
    if (row.SELECT.GROUP_CODE != 0) CheckOptions(rows, row, options, problems);
  }
  return problems;
}

}  // namespace Quillmark
