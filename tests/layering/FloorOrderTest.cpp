/*
 * Runs CheckFloorOrder over two trees. The project's own sources, found through QM_SOURCE_DIR,
 * must give no violation. A small tree written into a temporary folder must give exactly the
 * violations planted in it, which shows that an empty result for the project means order and not a
 * checker that finds nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/layering/FloorOrder.h"
#include "tests/support/TempFolder.h"

namespace {

std::string Listed(const std::vector<std::string>& violations) {
  std::string text;
  for (const auto& violation : violations) text += violation + "\n";
  return text;
}

// ofstream does not create folders, so the parents are made first. The unnamed stream closes at
// the end of its statement, so the text is on disk before the checker reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(FloorOrderTest, EveryIncludeOfTheProjectPointsDownTheFloors) {
  const auto violations = test::CheckFloorOrder(QM_SOURCE_DIR);
  EXPECT_TRUE(violations.empty()) << Listed(violations);
}

TEST(FloorOrderTest, NamesFileAndLineOfEachIncludeAgainstTheOrder) {
  test::TempFolder tree;
  const auto& root = tree.Path();
  // Allowed: down the floors, within a unit, and the ground headers from data.
  Write(root / "data/store/Store.h",
        "#pragma once\n#include \"app/Constants.h\"\n#include \"story/records/VNStoryData.h\"\n"
        "#include \"data/tables/Table.h\"\n#include <vector>\n");
  // Neither included file exists in this tree, so a unit must be told from the include path alone.
  Write(root / "screens/lobby/UILobby.cpp", "#include \"net/Net.h\"\n#include \"story/x/Y.h\"\n");
  // story/manager/ counts as part of screens, not story, so this include stays within one unit.
  Write(root / "story/manager/StoryManager.cpp", "#include \"screens/lobby/UILobby.h\"\n");
  // Against the order: upward, sideways on one floor, from the ground into its own folder.
  Write(root / "framework/popup/UIPopUp.cpp",
        "#include \"framework/popup/UIPopUp.h\"\n\n#include \"app/Constants.h\"\n");
  // Spaces around the # must not hide an include, and two different units on one floor (5 and 5)
  // count as a violation.
  Write(root / "data/Mixed.cpp", "  #  include \"content/bundle/BundleManager.h\"\n");
  Write(root / "story/records/VNStoryData.h", "#include \"story/layers/Layer.h\"\n");
  Write(root / "story/talk/UIScript.cpp", "#include \"story/manager/StoryManager.h\"\n");
  Write(root / "engine/core/Scene.cpp", "#include \"engine/render/Renderer.h\"\n");
  Write(root / "app/main.cpp", "#include \"tests/support/Harness.h\"\n");

  EXPECT_EQ(test::CheckFloorOrder(root),
            (std::vector<std::string>{
                "engine/core/Scene.cpp:1: engine (floor 0) includes engine/render/Renderer.h of "
                "engine_render (floor 1)",
                "framework/popup/UIPopUp.cpp:3: framework (floor 3) includes app/Constants.h of "
                "game_ground (floor 4)",
                "data/Mixed.cpp:1: data (floor 5) includes content/bundle/BundleManager.h of "
                "content (floor 5)",
                "story/records/VNStoryData.h:1: game_ground (floor 4) includes "
                "story/layers/Layer.h of story (floor 8)",
                "story/talk/UIScript.cpp:1: story (floor 8) includes story/manager/StoryManager.h "
                "of screens (floor 9)",
                "app/main.cpp:1: app (floor 10) includes tests/support/Harness.h of tests (floor "
                "12)",
            }));
}

}  // namespace
