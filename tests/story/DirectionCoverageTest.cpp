// The content check of the sample episodes: together they use every direction code of
// every story layer, and no code the enumerations do not know.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/story/DirectionCoverage.h"

namespace storytest {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

bool Has(const std::vector<std::string>& faults, const std::string& line) {
  return std::find(faults.begin(), faults.end(), line) != faults.end();
}

TEST(DirectionCoverageTest, ShippedEpisodesUseEveryKnownCodeOfEveryLayerAndNoOther) {
  const DirectionUses uses =
      CollectDirectionUses(std::string(QM_SOURCE_DIR) + "/assets/Bundles/Scripts/STORY");
  const std::vector<std::string> faults = DirectionCoverageFaults(uses);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(DirectionCoverageTest, APlantedUnknownCodeOrIllustrationListIsReportedWithItsLayerAndRow) {
  const DirectionUses uses =
      CollectDirectionUses(std::string(QM_SOURCE_DIR) + "/tests/story/fixtures/unknown_direction");
  const std::vector<std::string> faults = DirectionCoverageFaults(uses);
  EXPECT_TRUE(Has(faults, "screen effect direction 99 is unknown (Planted.json, row 2)"))
      << Joined(faults);
  EXPECT_TRUE(Has(faults, "character direction 77 is unknown (Planted.json, row 3)"))
      << Joined(faults);
  EXPECT_TRUE(Has(faults, "Planted.json, row 4: ILLUST is not one object")) << Joined(faults);
  // The fixture's known codes count as used; the ones it leaves out are named.
  EXPECT_FALSE(Has(faults, "background direction 2 is used by no episode"));
  EXPECT_TRUE(Has(faults, "background direction 1 is used by no episode"));
  EXPECT_TRUE(Has(faults, "illustration direction 26 is used by no episode"));
}

}  // namespace
}  // namespace storytest
