/*
 * Checks that source files include only units on lower floors or their own unit. CheckFloorOrder
 * walks the source folders under a root and hands each file to CheckFile, which reads it line by
 * line, extracts quoted includes and looks up both ends in the kUnits table. Each broken rule
 * becomes one line of text in the returned list, so an empty list means the order holds.
 */
#include "tests/layering/FloorOrder.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

namespace test {
namespace {

struct Unit {
  const char* prefix;
  const char* name;
  int floor;
};

// The order of the top CMakeLists.txt, bottom up. Units on one floor may not include each
// other; tests see everything and nothing sees them.
constexpr Unit kUnits[] = {
    {"engine/", "engine", 0},
    {"platform/", "platform", 0},
    {"server/", "server", 0},
    {"engine/media/", "engine_media", 1},
    {"engine/render/", "engine_render", 1},
    {"engine/http/", "engine_http", 1},
    {"ui/", "ui", 2},
    {"framework/", "framework", 3},
    {"app/Constants.h", "game_ground", 4},
    {"story/records/", "game_ground", 4},
    {"data/", "data", 5},
    {"content/", "content", 5},
    {"services/", "services", 6},
    {"net/", "net", 7},
    {"story/", "story", 8},
    {"screens/", "screens", 9},
    {"story/manager/", "screens", 9},
    {"app/", "app", 10},
    {"tools/", "tools", 11},
    {"bench/", "bench", 11},
    {"tests/", "tests", 12},
};

constexpr const char* kSourceFolders[] = {"engine",  "platform", "server",   "ui",    "framework",
                                          "data",    "content",  "services", "net",   "story",
                                          "screens", "app",      "tools",    "bench", "tests"};

// The longest matching prefix wins, whatever the order of the table: "story/manager/X.h" matches
// both "story/" and "story/manager/" and so belongs to screens on floor 9, not to story on floor
// 8. A path that matches no prefix has no unit.
std::optional<Unit> UnitOf(const std::string& path) {
  std::optional<Unit> best;
  for (const Unit& unit : kUnits) {
    const std::string prefix = unit.prefix;
    if (path.compare(0, prefix.size(), prefix) != 0) continue;
    if (!best || prefix.size() > std::string(best->prefix).size()) best = unit;
  }
  return best;
}

bool IsSource(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".h" || extension == ".cpp";
}

// The path of a `#include "path"` line, or none for any other line.
std::optional<std::string> QuotedInclude(std::string_view text) {
  // Spaces and tabs may stand before the #, after it and after the word, so `  #  include "a.h"`
  // is recognised too.
  auto skipSpaces = [&text] {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  };
  skipSpaces();
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  skipSpaces();
  if (!text.starts_with("include")) return std::nullopt;
  text.remove_prefix(7);
  skipSpaces();
  // Includes in angle brackets end here and are not checked.
  if (!text.starts_with('"')) return std::nullopt;
  text.remove_prefix(1);
  const size_t end = text.find('"');
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(text.substr(0, end));
}

std::string Describe(const Unit& unit) {
  return std::string(unit.name) + " (floor " + std::to_string(unit.floor) + ")";
}

void CheckFile(const std::filesystem::path& root, const std::filesystem::path& file,
               std::vector<std::string>& violations) {
  // Forward slashes on each platform, as the prefixes in the table are written.
  const std::string relative = file.lexically_relative(root).generic_string();
  const std::optional<Unit> from = UnitOf(relative);
  if (!from) return;
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    const std::optional<std::string> include = QuotedInclude(text);
    if (!include) continue;
    const std::optional<Unit> to = UnitOf(*include);
    // Units are compared by name, because one unit can own several prefixes, as screens does. A
    // different unit on the same floor is a violation: data may not include content, both on floor
    // 5. Includes without a unit, such as library headers, are ignored.
    if (!to || std::string(to->name) == from->name || to->floor < from->floor) continue;
    violations.push_back(relative + ":" + std::to_string(line) + ": " + Describe(*from) +
                         " includes " + *include + " of " + Describe(*to));
  }
}

}  // namespace

std::vector<std::string> CheckFloorOrder(const std::filesystem::path& root) {
  std::vector<std::string> violations;
  for (const char* folder : kSourceFolders) {
    const std::filesystem::path top = root / folder;
    // A folder that does not exist is skipped; iterating over it would throw.
    if (!std::filesystem::is_directory(top)) continue;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting keeps the report the same between runs
    // and machines.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) CheckFile(root, file, violations);
  }
  return violations;
}

}  // namespace test
