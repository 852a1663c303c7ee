/*
 * Sets up a scene with a tagged camera and a temporary picture folder for the layer tests, and
 * undoes the process-wide changes afterwards. Component registration, the resource mode and the
 * picture source are in place before a derived fixture opens its layers.
 */
#include "tests/story/LayerTestKit.h"

#include <filesystem>

#include "engine/media/RegisterMediaComponents.h"
#include "engine/resources/Resources.h"
#include "story/RegisterStoryComponents.h"
#include "ui/RegisterUiComponents.h"

namespace storytest {

void LayerFixture::SetUp() {
  ui::RegisterUiComponents();
  engine::RegisterMediaComponents();
  RegisterStoryComponents();
  // A fixed seed makes random directions repeat from run to run.
  engine::Random::Shared().Seed(7);
  Quillmark::VNTools::SetResourcePath(Quillmark::VNTools::kRESOURCE_PATH::ResourcesFolder);
  source = std::make_shared<engine::ResourceFolder>(pictures.Path());
  engine::Resources::Shared().AddSource(source);
  engine::GameObject* cameraObject = h.scene().CreateObject("MainCamera");
  cameraObject->SetTag("MainCamera");
  camera = cameraObject->AddComponent<ui::UICamera>();
  h.Step(1);  // the frame time the first step of a direction adds
}

void LayerFixture::TearDown() {
  engine::Resources::Shared().RemoveSource(source.get());
  engine::Resources::Shared().ClearCache();
  Quillmark::VNTools::SetResourcePath(Quillmark::VNTools::kRESOURCE_PATH::AseetBundle);
  engine::Random::Shared().Seed(1);
}

// Takes the resource path without its extension. The rescan lets the source find a file written
// after it was created. A failed save returns from this helper only, not from the calling test.
void LayerFixture::AddPicture(const std::string& path, int width, int height, engine::Color color) {
  const std::filesystem::path file = pictures.Path() / (path + ".png");
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(engine::Picture(width, height, color).SavePng(file.string()));
  source->Rescan();
}

}  // namespace storytest
