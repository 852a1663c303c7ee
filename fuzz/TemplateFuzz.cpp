// Templates instantiated from any JSON text with the toolkit's, framework's and story
// player's component types.
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/templates/Templates.h"
#include "framework/core/RegisterFrameworkComponents.h"
#include "fuzz/FuzzInput.h"
#include "story/RegisterStoryComponents.h"
#include "ui/RegisterUiComponents.h"

// The component types are registered once per process, before any template is instantiated, and
// all inputs share them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  ui::RegisterUiComponents();
  Quillmark::RegisterFrameworkComponents();
  RegisterStoryComponents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<engine::Json> json = engine::ParseJson(fuzz::AsText(data, size));
  if (!json) return 0;
  // A new scene for each input keeps objects from one run out of the next.
  engine::Scene scene;
  engine::Templates::InstantiateJson(*json, scene.CreateObject("Root"), "fuzz");
  // One frame lets the components that were built run, not just load.
  scene.Frame(0.25f);
  return 0;
}
