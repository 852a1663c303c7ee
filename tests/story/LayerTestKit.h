#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/templates/Templates.h"
#include "engine/util/Random.h"
#include "story/layers/VNTools.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "ui/UICamera.h"

namespace storytest {

// A scene with the story camera and a folder of pictures the story layers read in
// resource-folder mode. Frames are a quarter of a second unless a test says otherwise.
class LayerFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // A plain picture of one colour at a resource path (without extension).
  void AddPicture(const std::string& path, int width, int height, engine::Color color);
  // The layer component of a story template, initialised as the interpreter opens it.
  template <typename L>
  L* OpenLayer(const std::string& path) {
    engine::GameObject* root = engine::Templates::Instantiate(path, nullptr);
    L* layer = root ? root->GetComponent<L>() : nullptr;
    if (layer) {
      layer->Initialization();
      layer->Hide();
    }
    return layer;
  }

  test::Harness h;
  test::TempFolder pictures;
  std::shared_ptr<engine::ResourceFolder> source;
  ui::UICamera* camera = nullptr;
};

}  // namespace storytest
