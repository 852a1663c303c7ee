#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Picture.h"

namespace engine {
class Scene;
}

// What the steps of a scripted run act on: the scene, a way to run one frame of the
// fixed step, and the frame's picture for captures.
struct ScriptContext {
  engine::Scene& scene;
  float frameSeconds;
  // Runs one frame; false once the window was closed.
  std::function<bool()> runFrame;
  std::function<engine::Picture()> capture;
  std::filesystem::path captureFolder;
};

// A step's outcome: empty when it passed, else why it failed.
using StepFailure = std::string;
