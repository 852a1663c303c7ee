/*
 * Turns a scene's widgets into a sorted draw list, renders it on one shared headless display and
 * saves the captured frame as a PNG.
 */
#include "tests/story/StoryCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Display.h"
#include "ui/UiDrawing.h"

namespace storytest {
namespace {

engine::Display& CaptureDisplay() {
  // Built on the first call and kept, so all captures use the same renderer.
  static engine::Display display({.title = "story capture", .headless = true});
  return display;
}

}  // namespace

void OpenCaptureDisplay() {
  CaptureDisplay();
}

engine::Picture SaveStoryCapture(engine::Scene& scene, const std::string& name) {
  engine::DrawList list;
  ui::SubmitWidgets(scene, list);
  list.Sort();
  CaptureDisplay().GetRenderer().Draw(list);
  std::filesystem::create_directories("story_captures");
  engine::Picture frame = CaptureDisplay().GetRenderer().Capture();
  // A failed save marks the test failed but still returns the frame.
  EXPECT_TRUE(frame.SavePng("story_captures/" + name));
  return frame;
}

}  // namespace storytest
