// Checks the shipped sample game: every code a row refers to exists, every episode is
// playable to its end, and every choice has options.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/Constants.h"
#include "data/tables/BundleText.h"
#include "data/tables/CostumeSettings.h"
#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "engine/json/Record.h"
#include "story/interpreter/MalformedRows.h"
#include "story/records/StoryScriptFile.h"

namespace {

// SCRIPT stays raw JSON, so a language that is absent or is not a string can still be told apart
// from a filled one and reported, which a typed field with a default would hide.
struct StringRow {
  int32_t INDEX = 0;
  engine::Json SCRIPT;
  QM_RECORD(StringRow, INDEX, SCRIPT)
};

using Problems = std::vector<std::string>;

// The scans below walk the source tree itself, so the tests need that tree in place when they run
// and not only when they are built.
const std::filesystem::path kSourceDir = QM_SOURCE_DIR;

// A file that cannot be opened gives an empty string, not an error. Callers that depend on the
// content therefore test that what they made of it is not empty.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Duplicate codes collapse in the set, so a repeated row goes unnoticed here; the test on both
// languages counts repeats in the bundle table.
std::set<int32_t> TextCodes(const std::string& jsonText) {
  std::set<int32_t> codes;
  for (const StringRow& row : engine::RecordArrayFromText<StringRow>(jsonText))
    codes.insert(row.INDEX);
  return codes;
}

// A text code the game shows, the table it reads it from and where it is named.
struct ShownText {
  int32_t code = 0;
  // True for the local table, false for the bundle table. Constants start as false and get their
  // final value after the whole scan, since the call that decides it may stand in another file.
  bool local = false;
  std::string where;
  // For a constant: the file stem it is declared in, and its name.
  std::string stem;
  // Both strings stay empty for texts found in templates, because their own m_Type already tells
  // which table they use.
  std::string constant;
};

// The layers whose screens and popups show texts by code.
constexpr const char* kTextUserDirs[] = {"app", "framework", "screens", "services", "ui"};
constexpr std::string_view kTextConstantSuffixes[] = {"_TEXT", "_TOAST", "_TITLE", "_CAPTION",
                                                      "_MESSAGE"};

// The cast matters: isalnum has undefined behaviour for negative values, and a plain char holding
// a byte of non-ASCII text can be negative.
bool IsIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The length is compared first, because the subtraction is unsigned and would wrap around for a
// text shorter than the ending.
bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// `kTEXT_*`, or named for what shows the text.
bool IsTextConstantName(const std::string& name) {
  // rfind with position 0 can match only at the start, which makes it a prefix test. A name such
  // as kSAVE_TOAST passes through the suffix list below, while SAVE_TOAST fails for lack of the
  // leading k.
  if (name.rfind("kTEXT_", 0) == 0) return true;
  if (name.rfind('k', 0) != 0) return false;
  return std::any_of(std::begin(kTextConstantSuffixes), std::end(kTextConstantSuffixes),
                     [&](std::string_view suffix) { return EndsWith(name, suffix); });
}

// The name of the call whose argument list holds `at`, or "" outside any call.
std::string EnclosingCall(const std::string& source, size_t at) {
  // Counts the closed argument lists passed on the way left. For `Show(Get(1), kA_TEXT)` the `)`
  // raises depth to 1, the `(` of Get uses it up and is skipped, and the `(` of Show meets depth
  // 0, so the result is "Show".
  int depth = 0;
  // The test happens before the decrement, so the walk starts just left of `at` and still visits
  // index 0 without the unsigned counter wrapping.
  for (size_t i = at; i-- > 0;) {
    const char c = source[i];
    // A statement end or a brace stops the search, so a constant inside a braced list counts as
    // outside a call even if that list is itself an argument.
    if (c == ';' || c == '{' || c == '}') return "";
    if (c == ')') ++depth;
    if (c != '(') continue;
    if (depth-- > 0) continue;
    // Only the identifier touching the parenthesis is taken: `popup->SetBtnText(` gives
    // "SetBtnText". A parenthesis that merely groups an expression after an operator gives "".
    size_t begin = i;
    while (begin > 0 && IsIdentifierChar(source[begin - 1])) --begin;
    return source.substr(begin, i - begin);
  }
  return "";
}

// Calls that read their text code from the local table: those named for it, the popup
// button texts, and the validation screen's fatal popup.
bool ReadsLocalText(const std::string& call) {
  return call.find("Local") != std::string::npos || call == "SetBtnText" || call == "Fatal";
}

// Every text-code constant in the sources (`name = digits`). One passed to a call that
// reads the local table, in its own file or the one of the same stem (header and source),
// is a local text; every other is a bundle text.
std::vector<ShownText> TextConstantsInSources() {
  std::vector<ShownText> found;
  // Keyed by stem as well as name, so constants of the same name in unrelated files do not
  // influence each other.
  std::set<std::pair<std::string, std::string>> readLocally;  // (file stem, constant)
  for (const char* dir : kTextUserDirs) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceDir / dir)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      const std::string source = ReadFile(entry.path());
      const std::filesystem::path file = std::filesystem::relative(entry.path(), kSourceDir);
      // Dropping the extension lets ui/Popup.h and ui/Popup.cpp share the stem ui/Popup. That is
      // how a constant declared in the header is matched with a call in the source file.
      const std::string stem = std::filesystem::path(file).replace_extension().string();
      size_t at = 0;
      // Splits the raw text into the longest runs of identifier characters. Nothing is parsed as
      // C++, so words in comments and string literals go through the same tests as code.
      while (at < source.size()) {
        if (!IsIdentifierChar(source[at])) {
          ++at;
          continue;
        }
        const size_t begin = at;
        while (at < source.size() && IsIdentifierChar(source[at])) ++at;
        const std::string name = source.substr(begin, at - begin);
        if (!IsTextConstantName(name)) continue;
        // Only spaces are skipped, not line breaks, so name, `=` and number must stand on one line
        // for a declaration to be collected.
        size_t value = source.find_first_not_of(' ', at);
        // Without a following `=` this is a use of the constant, not its declaration. It matters
        // only if the call around it reads the local table.
        if (value == std::string::npos || source[value] != '=') {
          if (ReadsLocalText(EnclosingCall(source, begin))) readLocally.insert({stem, name});
          continue;
        }
        value = source.find_first_not_of(' ', value + 1);
        // If no digit follows, digitsEnd equals value and the name is dropped. This also disposes
        // of a comparison: in `kA_TEXT == 5` the character after the first `=` is another `=`.
        const size_t digitsEnd = source.find_first_not_of("0123456789", value);
        if (value == std::string::npos || digitsEnd == value) continue;
        // For `kSAVE_TOAST = 8123;` this stores code 8123. If the digits run to the end of the
        // file, digitsEnd is npos and substr simply takes what is left.
        found.push_back({std::stoi(source.substr(value, digitsEnd - value)), false,
                         file.string() + " " + name, stem, name});
      }
    }
  }
  // Has to wait until all directories are read: a header is often visited before or after the
  // source file that uses its constant, and the directory order is unspecified.
  for (ShownText& text : found) text.local = readLocally.count({text.stem, text.constant}) > 0;
  return found;
}

// TextInitializer::kTYPE::Local; any other type reads the bundle table.
constexpr int32_t kTextInitializerLocal = 0;

// Walks the tree depth first and appends to `found`. A node that matches is still searched further
// down, so nested initializers are found too.
void CollectTextInitializers(const engine::Json& node, const std::string& where,
                             std::vector<ShownText>& found) {
  if (node.is_object() && node.contains("type") && node["type"] == "TextInitializer") {
    const engine::Json fields = node.value("fields", engine::Json::object());
    // A missing m_Type counts as 1 and so means the bundle table. A missing m_TextCode becomes 0,
    // which is looked up like other codes and not treated as "no text".
    found.push_back({fields.value("m_TextCode", 0),
                     fields.value("m_Type", 1) == kTextInitializerLocal,
                     where + " " + fields.value("m_Label", ""), "", ""});
  }
  // Objects and arrays are both descended into; iterating an object visits its values. Plain
  // values end the recursion.
  if (node.is_structured()) {
    for (const engine::Json& child : node) CollectTextInitializers(child, where, found);
  }
}

std::vector<ShownText> TextInitializersInTemplates() {
  const std::filesystem::path templates = kSourceDir / "assets/Resources/Prefabs";
  std::vector<ShownText> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(templates)) {
    if (entry.path().extension() != ".json") continue;
    std::optional<engine::Json> json = engine::ParseJson(ReadFile(entry.path()));
    const std::string where = std::filesystem::relative(entry.path(), templates).string();
    // A template that does not parse fails the running test but does not end the scan, so the
    // remaining templates are still collected.
    EXPECT_TRUE(json) << where;
    if (json) CollectTextInitializers(*json, where, found);
  }
  return found;
}

std::string Join(const Problems& problems) {
  std::string text;
  for (const std::string& problem : problems) text += "\n  " + problem;
  return text;
}

// The tables are loaded once for the suite and kept in static members, which the tests only read.
// The Need helpers append to a list instead of failing at once, so one run reports all the broken
// references a test meets.
class ContentValidatorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The reader is installed before the table manager and the two direct reads below, which all
    // need the bundle folder as their source.
    BundleText::SetReader(BundleText::FolderReader(BundleText::DefaultFolder()));
    tables = new TableManager();
    tables->Initialization();
    std::optional<std::string> select = BundleText::Read("Scripts", "Scripts/SELECT", ".json");
    // A missing file is passed on as empty text here; the first test is the one that asserts
    // SELECT and STRING_SERVER are present.
    options = ParseSelectList(select.value_or(""));
    std::optional<std::string> strings =
        BundleText::Read("Scripts", "Scripts/STRING_SERVER", ".json");
    texts = engine::RecordArrayFromText<StringRow>(strings.value_or(""));
  }
  static void TearDownTestSuite() { delete tables; }

  static bool HasItem(int32_t code) {
    const auto& items = tables->ItemDataList();
    return std::any_of(items.begin(), items.end(),
                       [code](const ItemTableData& row) { return row.INDEX == code; });
  }
  // Serves ordinary stats and life stats alike, since both kinds have their rows in the STATE
  // table. Gives null if no row has the index.
  static const StateTableData* FindStat(int32_t index) {
    for (const StateTableData& row : tables->StateDataList()) {
      if (row.INDEX == index) return &row;
    }
    return nullptr;
  }
  static bool HasText(int32_t code) {
    return std::any_of(texts.begin(), texts.end(),
                       [code](const StringRow& row) { return row.INDEX == code; });
  }
  // The pointers refer to elements of `options`, so that vector must not change while a result is
  // in use. An empty result means the group has no options.
  static std::vector<const VNSelectData*> OptionsOf(int32_t group) {
    std::vector<const VNSelectData*> found;
    for (const VNSelectData& option : options) {
      if (option.GROUP_CODE == group) found.push_back(&option);
    }
    return found;
  }

  // Code 0 means "no item" and passes. The stat, text and story helpers make no such exception, so
  // a caller with an optional reference must test for 0 itself.
  static void NeedItem(Problems& problems, int32_t code, const std::string& where) {
    if (code != 0 && !HasItem(code)) problems.push_back(where + ": item " + std::to_string(code));
  }
  static void NeedStat(Problems& problems, int32_t index, const std::string& where) {
    if (!FindStat(index)) problems.push_back(where + ": stat " + std::to_string(index));
  }
  static void NeedText(Problems& problems, int32_t code, const std::string& where) {
    if (!HasText(code)) problems.push_back(where + ": text " + std::to_string(code));
  }
  // A story of the wrong type is reported just like an absent one, so a schedule cannot start with
  // an ending by mistake.
  static void NeedStory(Problems& problems, int32_t index, StorySeqTableData::kTYPE type,
                        const std::string& where) {
    const StorySeqTableData* story = tables->GetStorySeqData(index);
    if (!story || story->TYPE != type) {
      problems.push_back(where + ": story " + std::to_string(index) + " of type " +
                         std::string(engine::EnumName(type)));
    }
  }

  static inline TableManager* tables = nullptr;
  static inline std::vector<VNSelectData> options;
  static inline std::vector<StringRow> texts;
};

TEST_F(ContentValidatorTest, EveryTableLoadsWithTheRowsTheCodeExpects) {
  for (const char* name :
       {"VALUE", "SCHEDULE", "SHOP", "STATE", "ITEM", "GALLERY", "TUTORIAL", "RANDOM_BOX",
        "STORY_SEQ", "EMOTION", "PERFORM", "AD", "SELECT", "STRING_SERVER"}) {
    // The raw JSON is checked here instead of the typed lists, so an absent, empty or misshapen
    // table is named before the checks further down rely on its rows.
    std::optional<std::string> text =
        BundleText::Read("Scripts", "Scripts/" + std::string(name), ".json");
    ASSERT_TRUE(text) << name;
    std::optional<engine::Json> json = engine::ParseJson(*text);
    ASSERT_TRUE(json && json->is_array() && !json->empty()) << name;
    for (const engine::Json& row : *json) EXPECT_TRUE(row.is_object()) << name;
  }
  // Goes through each whole number between the two constants, so the VALUE table may leave no gap
  // between them.
  for (int32_t key = Constants::kVALUE_SCHEDULE_AD_WAIT_TIME;
       key <= Constants::kVALUE_DEACTIVE_EYES_FACE_NUM; ++key) {
    const auto& values = tables->ValueDataList();
    EXPECT_TRUE(std::any_of(values.begin(), values.end(),
                            [key](const ValueData& row) { return row.INDEX == key; }))
        << "VALUE " << key;
  }
  // The enum's number is the row's INDEX in STATE. The type is compared as well, because ordinary
  // and life stats share that table.
  for (kSTAT_TYPE stat : engine::EnumValues<kSTAT_TYPE>()) {
    const StateTableData* row = FindStat(static_cast<int32_t>(stat));
    ASSERT_TRUE(row) << static_cast<int32_t>(stat);
    EXPECT_EQ(row->TYPE, StateTableData::kTYPE::STAT);
  }
  for (kLIFE_STAT_TYPE stat : engine::EnumValues<kLIFE_STAT_TYPE>()) {
    const StateTableData* row = FindStat(static_cast<int32_t>(stat));
    ASSERT_TRUE(row) << static_cast<int32_t>(stat);
    EXPECT_EQ(row->TYPE, StateTableData::kTYPE::LIFE_STAT);
    // Death endings are scored on a life stat standing at 0, so the default has to lie above it.
    EXPECT_GT(row->STATE.DEFAULT, 0);
  }
  for (kITEM code : {kITEM::Dia, kITEM::Coin, kITEM::AdRemove, kITEM::BasicCostume}) {
    EXPECT_TRUE(HasItem(static_cast<int32_t>(code))) << static_cast<int32_t>(code);
  }
  std::set<ItemTableData::kTYPE> itemTypes;
  for (const ItemTableData& item : tables->ItemDataList()) itemTypes.insert(item.TYPE);
  // The set holds distinct types, so equal sizes mean each item type occurs at least once, given
  // that the rows hold only defined types.
  EXPECT_EQ(itemTypes.size(), engine::EnumValues<ItemTableData::kTYPE>().size());
  std::set<int32_t> tutorials;
  for (const TutorialData& step : tables->TutorialDataList()) tutorials.insert(step.TYPE);
  EXPECT_EQ(tutorials, (std::set<int32_t>{1, 2, 3, 4}));
  EXPECT_FALSE(tables->AdDataList().empty());
}

TEST_F(ContentValidatorTest, EveryReferencedItemAndStatExists) {
  Problems problems;
  for (const ItemTableData& item : tables->ItemDataList()) {
    const std::string where = "ITEM " + std::to_string(item.INDEX);
    for (const QtyData& bonus : item.STAT) NeedStat(problems, bonus.INDEX, where);
    for (const QtyData& effect : item.LIFE_STAT) NeedStat(problems, effect.INDEX, where);
    const auto& boxes = tables->RandomBoxDataList();
    // Items and boxes are tied in both directions: a RandomBox item needs a box row here, and each
    // box row needs its item below.
    if (item.TYPE == ItemTableData::kTYPE::RandomBox &&
        std::none_of(boxes.begin(), boxes.end(),
                     [&](const RandomBoxData& box) { return box.INDEX == item.INDEX; })) {
      problems.push_back(where + ": box without a RANDOM_BOX row");
    }
  }
  for (const ShopData& goods : tables->ShopDataList()) {
    const std::string where = "SHOP " + std::to_string(goods.SORT_ORDER);
    NeedItem(problems, goods.INDEX, where);
    NeedItem(problems, goods.PAY.ITEM_CODE, where);
    for (const Item& reward : goods.REWARD) NeedItem(problems, reward.ITEM_CODE, where);
  }
  for (const RandomBoxData& box : tables->RandomBoxDataList()) {
    const std::string where = "RANDOM_BOX " + std::to_string(box.INDEX);
    NeedItem(problems, box.INDEX, where);
    if (box.REWARD.empty()) problems.push_back(where + ": no prizes");
    for (const RewardData& prize : box.REWARD) NeedItem(problems, prize.INDEX, where);
  }
  for (const GalleryTableData& picture : tables->GetGalleryListData()) {
    const std::string where = "GALLERY " + std::to_string(picture.INDEX);
    NeedItem(problems, picture.INDEX, where);
    NeedItem(problems, picture.REWARD.ITEM_CODE, where);
    // Unlike the item codes of the same row, the story has no "none" value: IF_INDEX 0 is looked
    // up like the others.
    if (!tables->GetStorySeqData(picture.IF_INDEX)) problems.push_back(where + ": story");
  }
  for (const TutorialData& step : tables->TutorialDataList()) {
    for (const QtyData& reward : step.REWARD) NeedItem(problems, reward.INDEX, "TUTORIAL");
  }
  for (const PerformData& goal : tables->PerformDataList()) {
    NeedItem(problems, goal.REWARD.INDEX, "PERFORM " + std::to_string(goal.INDEX));
  }
  for (const EmotionData& face : tables->GetEmotionDataList()) {
    for (const QtyData& entry : face.TARGET) NeedStat(problems, entry.INDEX, "EMOTION");
    for (const QtyData& entry : face.BASE) NeedStat(problems, entry.INDEX, "EMOTION");
  }
  for (const VNSelectData& option : options) {
    const std::string where = "SELECT " + std::to_string(option.SELECT_INDEX);
    NeedItem(problems, option.PAY.NEED_INDEX, where);
    // ITEM_CODE of a choice reward is looked up among the stats, not the items, unlike the field
    // of the same name in shop goods.
    for (const VNRewardData& reward : option.REWARD) NeedStat(problems, reward.ITEM_CODE, where);
  }
  const CostumeSettings* costumes = CostumeSettings::Instance();
  ASSERT_NE(costumes, nullptr);
  for (const ItemTableData& item : tables->ItemDataList()) {
    const auto& entries = costumes->m_ListOfSettingData;
    if (item.TYPE == ItemTableData::kTYPE::Costume &&
        std::none_of(entries.begin(), entries.end(), [&](const CostumeSettingData& entry) {
          // Compared as text, so costume item 501 needs the exact FILE_NAME "501"; "0501" would
          // not match.
          return entry.FILE_NAME == std::to_string(item.INDEX);
        })) {
      problems.push_back("CostumeSettings: no placement of " + std::to_string(item.INDEX));
    }
  }
  EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(ContentValidatorTest, SchedulesCoverEveryTabAndEveryRuleTheyName) {
  Problems problems;
  std::set<int32_t> tabs;
  std::map<int32_t, std::vector<const ScheduleData*>> groups;
  for (const ScheduleData& row : tables->ScheduleDataList()) {
    const std::string where = "SCHEDULE " + std::to_string(row.INDEX);
    tabs.insert(row.TAB);
    // Rows are added in table order, so the front of each group is the row that comes first in the
    // table. The ladder check below depends on that order.
    groups[row.GROUP_CODE].push_back(&row);
    if (!engine::EnumIsDefined<kSCHEDULE_ACTIVE_TYPE>(row.GROUP_CODE)) {
      problems.push_back(where + ": group code");
    }
    for (const ConditionData* condition : {&row.CONDITION, &row.SUCCESS_CONDITION}) {
      // With COUNT as its MAIN a condition does not name a stat, so SUB is looked up only for the
      // other kinds.
      if (condition->MAIN != static_cast<int32_t>(kSCHEDULE_CONDITION_MAIN::COUNT)) {
        NeedStat(problems, condition->SUB, where);
      }
    }
    NeedItem(problems, row.PAY.ITEM_CODE, where);
    NeedItem(problems, row.REWARD.ITEM_CODE, where);
    NeedStory(problems, row.SCHEDULE_STORY.START_STORY, StorySeqTableData::kTYPE::StartSchedule,
              where);
    // All three end stories are required, and a 0 in one of them is reported as missing.
    for (int32_t end : {row.SCHEDULE_STORY.END_STORY1, row.SCHEDULE_STORY.END_STORY2,
                        row.SCHEDULE_STORY.END_STORY3}) {
      NeedStory(problems, end, StorySeqTableData::kTYPE::EndSchedule, where);
    }
    for (const ScheduleStatData& stat : row.STAT) NeedStat(problems, stat.INDEX, where);
    for (const ScheduleStatData& stat : row.LIFE_STAT) NeedStat(problems, stat.INDEX, where);
    for (const QtyData& fail : row.FAIL_LIFE_STAT) {
      // The failure stats must be a subset of the same row's LIFE_STAT. As those were checked
      // against STATE just above, this check covers the failure stats there too.
      if (std::none_of(row.LIFE_STAT.begin(), row.LIFE_STAT.end(),
                       [&](const ScheduleStatData& stat) { return stat.INDEX == fail.INDEX; })) {
        problems.push_back(where + ": failed-day stat " + std::to_string(fail.INDEX) +
                           " has no LIFE_STAT bar");
      }
    }
  }
  EXPECT_EQ(tabs, (std::set<int32_t>{1, 2, 3, 4}));
  bool anyLadder = false;
  for (const auto& [group, rows] : groups) {
    // A group with a single row has no grades to climb, so its condition is free.
    if (rows.size() < 2) continue;
    anyLadder = true;
    // The grade ladder counts met conditions, so the first grade must always be met.
    const ConditionData& first = rows.front()->CONDITION;
    // COUNT with QTY 0 is the only form accepted as always met. A stat condition is refused even
    // with QTY 0, and COUNT with QTY 1 would leave no grade for a player who meets nothing.
    if (first.MAIN != static_cast<int32_t>(kSCHEDULE_CONDITION_MAIN::COUNT) || first.QTY != 0) {
      problems.push_back("group " + std::to_string(group) + ": first grade is not always open");
    }
  }
  // Guards against a pass in which no group had two rows and the ladder rule was never tried.
  EXPECT_TRUE(anyLadder);
  EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(ContentValidatorTest, EveryStoryTypeHasARowAndEveryDeathHasAnEnding) {
  std::set<StorySeqTableData::kTYPE> types;
  for (const StorySeqTableData& story : tables->GetStoryDataList()) types.insert(story.TYPE);
  EXPECT_EQ(types.size(), engine::EnumValues<StorySeqTableData::kTYPE>().size());

  // The death-ending choice scores each IF entry +1 when its stat is at 0, -1 otherwise.
  for (kLIFE_STAT_TYPE dead : engine::EnumValues<kLIFE_STAT_TYPE>()) {
    bool covered = false;
    for (const StorySeqTableData& story : tables->GetStoryDataList()) {
      if (story.TYPE != StorySeqTableData::kTYPE::DeathEnding) continue;
      // Models a death by this one stat alone. An IF list of just that stat scores 1 and covers
      // it; the stat plus one other scores 1 - 1 = 0 and does not, nor does an empty list.
      int score = 0;
      for (const StorySeqIfData& entry : story.IF) {
        score += entry.INDEX == static_cast<int32_t>(dead) ? 1 : -1;
      }
      covered = covered || score > 0;
    }
    EXPECT_TRUE(covered) << "no death ending for life stat " << static_cast<int32_t>(dead);
  }
}

TEST_F(ContentValidatorTest, EveryEpisodeRunsFromRowOneToAnEscapeAndItsChoicesHaveOptions) {
  Problems problems;
  for (const StorySeqTableData& story : tables->GetStoryDataList()) {
    const std::string where = "story " + story.STORY_NAME;
    if (!BundleText::Read("Scripts", "Scripts/STORY/" + story.STORY_NAME, ".json")) {
      problems.push_back(where + ": script file missing");
      // The remaining checks on this story need its rows, so it is left after one report and the
      // loop goes on to the next.
      continue;
    }
    std::vector<VNStoryData> rows = tables->GetStoryDataList(story.INDEX).value();
    // Sorting makes the checks independent of the order in the file, and makes back() below the
    // row with the highest INDEX.
    std::sort(rows.begin(), rows.end(),
              [](const VNStoryData& a, const VNStoryData& b) { return a.INDEX < b.INDEX; });
    if (rows.empty()) problems.push_back(where + ": no rows");
    for (size_t i = 0; i < rows.size(); ++i) {
      // INDEX must run 1, 2, 3 and so on. With 1, 2, 4 the third row should be 3 and is reported;
      // a duplicate such as 1, 2, 2 fails the same way. The break keeps one gap from being
      // reported again for each later row.
      if (rows[i].INDEX != static_cast<int32_t>(i) + 1) {
        problems.push_back(where + ": INDEX " + std::to_string(rows[i].INDEX) + " out of sequence");
        break;
      }
    }
    if (!rows.empty() && rows.back().ESCAPE == VNStoryData::kESCAPE::None) {
      problems.push_back(where + ": last row has no ESCAPE");
    }
    for (const VNStoryData& row : rows) {
      const std::string at = where + " row " + std::to_string(row.INDEX);
      if (row.SCRIPT.KOREAN.empty() || row.SCRIPT.ENGLISH.empty()) {
        problems.push_back(at + ": line missing in a language");
      }
      // Name codes up to kUSER are not text codes; only those above it need a row in the text
      // table.
      if (row.SCRIPT.NAME_CODE > Constants::kUSER) NeedText(problems, row.SCRIPT.NAME_CODE, at);
      // Most rows offer no choice and leave here, so a check meant for all rows has to stand above
      // this line.
      if (row.SELECT.GROUP_CODE == 0) continue;
      if (OptionsOf(row.SELECT.GROUP_CODE).empty()) {
        problems.push_back(at + ": choice group without options");
      }
    }
    for (const std::string& problem : Quillmark::FindMalformedRows(rows, options)) {
      problems.push_back(where + " " + problem);
    }
    if (story.SELECT_GROUP_CODE != 0 && OptionsOf(story.SELECT_GROUP_CODE).empty()) {
      problems.push_back(where + ": search choice group without options");
    }
    for (const StorySeqIfData& entry : story.IF) {
      // INDEX means something different for each entry type: a STATE row for both stat types, a
      // story for Story. Other types are not looked up.
      if (entry.TYPE == StorySeqIfData::kTYPE::Stat ||
          entry.TYPE == StorySeqIfData::kTYPE::LifeStat) {
        NeedStat(problems, entry.INDEX, where);
      } else if (entry.TYPE == StorySeqIfData::kTYPE::Story &&
                 !tables->GetStorySeqData(entry.INDEX)) {
        problems.push_back(where + ": IF story " + std::to_string(entry.INDEX));
      }
    }
    for (const RewardData& reward : story.REWARD) NeedItem(problems, reward.INDEX, where);
    for (const StoryMeetScheduleData& meet : story.MEET_SCHEDULE) {
      const auto& schedules = tables->ScheduleDataList();
      // MEET_SCHEDULE holds a schedule group code, so one row of that group is enough; the row's
      // own INDEX plays no part.
      if (std::none_of(schedules.begin(), schedules.end(),
                       [&](const ScheduleData& row) { return row.GROUP_CODE == meet.INDEX; })) {
        problems.push_back(where + ": MEET_SCHEDULE group " + std::to_string(meet.INDEX));
      }
    }
  }
  // Options are shared by all stories, so their follow-up stories are checked once here, outside
  // the loop. STORY_INDEX 0 means there is none.
  for (const VNSelectData& option : options) {
    if (option.STORY_INDEX != 0 && !tables->GetStorySeqData(option.STORY_INDEX)) {
      problems.push_back("SELECT " + std::to_string(option.SELECT_INDEX) + ": story");
    }
  }
  EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(ContentValidatorTest, PerformanceChainsStandInConsecutiveRowsOfBothTabs) {
  Problems problems;
  std::set<PerformData::kTAB_TYPE> tabs;
  // Holds the groups whose run of rows has ended. For groups 5, 5, 6, 5 the change to 6 closes 5,
  // and the fourth row then finds 5 already closed and reports a split chain.
  std::set<int32_t> closedGroups;
  int32_t previous = 0;
  for (const PerformData& goal : tables->PerformDataList()) {
    const std::string where = "PERFORM " + std::to_string(goal.INDEX);
    tabs.insert(goal.TYPE);
    if (goal.GROUP_CODE != previous) {
      if (closedGroups.count(goal.GROUP_CODE)) problems.push_back(where + ": chain split");
      closedGroups.insert(previous);
      previous = goal.GROUP_CODE;
    }
    for (const PerformIfData& entry : goal.IF) {
      const auto& goals = tables->PerformDataList();
      if (entry.TYPE == PerformIfData::kTYPE::Perform &&
          std::none_of(goals.begin(), goals.end(),
                       [&](const PerformData& other) { return other.INDEX == entry.INDEX; })) {
        problems.push_back(where + ": performance " + std::to_string(entry.INDEX));
      }
      if (entry.TYPE == PerformIfData::kTYPE::Story && !tables->GetStorySeqData(entry.INDEX)) {
        problems.push_back(where + ": story " + std::to_string(entry.INDEX));
      }
    }
  }
  EXPECT_EQ(tabs, (std::set<PerformData::kTAB_TYPE>{PerformData::kTAB_TYPE::Daily,
                                                    PerformData::kTAB_TYPE::Total}));
  EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(ContentValidatorTest, EveryTextCodeTheRowsUseIsInBothLanguages) {
  Problems problems;
  std::set<int32_t> seen;
  for (const StringRow& row : texts) {
    // insert reports false in `second` when the code is already in the set, which marks the second
    // and later rows of a repeated code.
    if (!seen.insert(row.INDEX).second)
      problems.push_back("text " + std::to_string(row.INDEX) + " twice");
    for (const char* language : {"KOREAN", "ENGLISH"}) {
      auto text = row.SCRIPT.find(language);
      // The order counts: the iterator is tested before it is read, and the value is known to be a
      // string before it is taken as one.
      if (text == row.SCRIPT.end() || !text->is_string() || text->get<std::string>().empty()) {
        problems.push_back("text " + std::to_string(row.INDEX) + " has no " + language);
      }
    }
  }
  for (const ItemTableData& item : tables->ItemDataList()) {
    // An item's INDEX doubles as the code of its name, so item 101 needs a text row 101. Stats,
    // schedules, gallery pictures, performances and choice options follow the same rule.
    NeedText(problems, item.INDEX, "ITEM name");
    NeedText(problems, item.DESC_INDEX, "ITEM description");
  }
  for (const StateTableData& stat : tables->StateDataList())
    NeedText(problems, stat.INDEX, "STATE");
  for (const ScheduleData& row : tables->ScheduleDataList()) {
    NeedText(problems, row.INDEX, "SCHEDULE name");
    NeedText(problems, row.DESC_INDEX, "SCHEDULE description");
    // The group code is shown as a text as well, besides being the key that joins the grades of a
    // schedule.
    NeedText(problems, row.GROUP_CODE, "SCHEDULE group");
  }
  for (const ShopData& goods : tables->ShopDataList()) NeedText(problems, goods.DESC_INDEX, "SHOP");
  for (const GalleryTableData& picture : tables->GetGalleryListData()) {
    NeedText(problems, picture.INDEX, "GALLERY");
  }
  for (const StorySeqTableData& story : tables->GetStoryDataList()) {
    // As with CHANGE_DESC_INDEX and the tutorial fields below, 0 means no text here, and NeedText
    // would report it.
    if (story.EVENT_STRING_INDEX != 0)
      NeedText(problems, story.EVENT_STRING_INDEX, story.STORY_NAME);
  }
  for (const PerformData& goal : tables->PerformDataList()) {
    NeedText(problems, goal.INDEX, "PERFORM title");
    NeedText(problems, goal.DESC_INDEX, "PERFORM");
    if (goal.CHANGE_DESC_INDEX != 0) NeedText(problems, goal.CHANGE_DESC_INDEX, "PERFORM");
  }
  for (const TutorialData& step : tables->TutorialDataList()) {
    if (step.SCRIPT.INDEX != 0) NeedText(problems, step.SCRIPT.INDEX, "TUTORIAL line");
    if (step.SCRIPT.NAME_CODE > Constants::kUSER)
      NeedText(problems, step.SCRIPT.NAME_CODE, "TUTORIAL");
    if (step.TOAST_INDEX != 0) NeedText(problems, step.TOAST_INDEX, "TUTORIAL toast");
  }
  for (const VNSelectData& option : options) NeedText(problems, option.SELECT_INDEX, "SELECT");
  for (int32_t mailText : {8300, 8301}) NeedText(problems, mailText, "tutorial mail");
  EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(ContentValidatorTest, EveryTextCodeTheCodeAndTemplatesShowIsInItsTable) {
  const std::set<int32_t> bundleCodes = TextCodes(
      ReadFile(std::filesystem::path(BundleText::DefaultFolder()) / "Scripts/STRING_SERVER.json"));
  const std::set<int32_t> localCodes =
      TextCodes(ReadFile(kSourceDir / "assets/Resources/Scripts/STRING_LOCAL.json"));
  // An unreadable table would otherwise give an empty set and a report for each text shown,
  // burying the real cause.
  ASSERT_FALSE(bundleCodes.empty());
  ASSERT_FALSE(localCodes.empty());
  std::vector<ShownText> shown = TextConstantsInSources();
  // If the naming rule or the directory list stopped matching the sources, the loop below would
  // have nothing to check and pass; this and the template check prevent that.
  EXPECT_FALSE(shown.empty());
  const std::vector<ShownText> templated = TextInitializersInTemplates();
  EXPECT_FALSE(templated.empty());
  shown.insert(shown.end(), templated.begin(), templated.end());
  Problems problems;
  for (const ShownText& text : shown) {
    // Each code is sought only in the table it is read from. A bundle text that exists just in the
    // local table is still a problem.
    if (!(text.local ? localCodes : bundleCodes).count(text.code)) {
      problems.push_back(text.where + ": text " + std::to_string(text.code) + " not in the " +
                         (text.local ? "local" : "bundle") + " table");
    }
  }
  EXPECT_TRUE(problems.empty()) << Join(problems);
}

}  // namespace
