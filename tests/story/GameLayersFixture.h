#pragma once

#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "engine/resources/ResourceFolder.h"
#include "tests/story/StoryTestKit.h"

namespace storytest {

// The story fixture with the game's own background, character, illustration, screen-effect
// and talk-box templates in place of the fakes. Pictures come from the committed story art
// in resource-folder mode; Capture draws the scene headless for a person to look at.
class GameLayersFixture : public StoryFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Saves the drawn scene as story_captures/<name> in the test folder and returns it.
  engine::Picture Capture(const std::string& name);

 private:
  std::shared_ptr<engine::ResourceFolder> m_Art;
};

}  // namespace storytest
