#pragma once

#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "engine/templates/Templates.h"

namespace storytest {

// Instantiates a story layer's template, initialised and hidden, as the story manager opens
// its layers.
template <typename L>
L* OpenLayer(std::string_view path) {
  engine::GameObject* object = engine::Templates::Instantiate(std::string(path), nullptr);
  L* layer = object->GetComponent<L>();
  layer->Initialization();
  layer->Hide();
  return layer;
}

// Opens the headless display the captures draw on; the renderer needs it before any
// widget's texture is uploaded.
void OpenCaptureDisplay();

// Draws the scene headless and saves it as story_captures/<name> in the test folder, for a
// person to look at; returns the drawn frame.
engine::Picture SaveStoryCapture(engine::Scene& scene, const std::string& name);

}  // namespace storytest
