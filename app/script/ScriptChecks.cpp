/*
 * Runs the script steps that wait or check, each giving an empty failure on success and the reason
 * otherwise. Waits are counted in frames and drive the game through the context's runFrame, while
 * the expect and capture steps look at the present state without running a frame.
 */
#include "app/script/ScriptChecks.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/core/GameObject.h"
#include "framework/core/SLayer.h"
#include "framework/screens/ScreenLookup.h"
#include "ui/TextMarkup.h"
#include "ui/UILabel.h"

using namespace Quillmark;

namespace {

int FramesFor(const ScriptContext& context, double seconds) {
  // Rounds to the nearest frame: at 60 frames a second 0.1 seconds gives 6, and less than half a
  // frame gives 0.
  return static_cast<int>(std::lround(seconds / context.frameSeconds));
}

StepFailure Wait(ScriptContext& context, double seconds) {
  for (int frame = FramesFor(context, seconds); frame > 0; --frame) {
    // Bot::Run compares this exact text to end its run, so the wording must stay the same in both
    // waits and there.
    if (!context.runFrame()) return "the window was closed";
  }
  return {};
}

StepFailure WaitScreen(ScriptContext& context, const ScriptStep& step) {
  // The screen is looked for before each frame and once after the last, so one already active
  // costs no frame and a limit of 0 seconds still checks once.
  for (int frame = FramesFor(context, step.seconds); !FindActiveScreen(step.screenClass); --frame) {
    if (frame <= 0) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%g", step.seconds);
      return "no active screen " + step.screenClass + " within " + seconds + " seconds";
    }
    if (!context.runFrame()) return "the window was closed";
  }
  return {};
}

bool ShowsText(const SLayer& screen, const std::string& text) {
  for (const ui::UILabel* label : screen.CacheGameObject().GetComponentsInChildren<ui::UILabel>()) {
    // A fully faded label is still in the tree but shows nothing to the player.
    if (label->FinalAlpha() <= 0) continue;
    // Markup is stripped first, so a tag in the middle of a phrase does not break the match.
    if (ui::StripMarkup(label->Text()).find(text) != std::string::npos) return true;
  }
  return false;
}

StepFailure ExpectText(const ScriptStep& step) {
  const SLayer* screen = FindActiveScreen(step.screenClass);
  if (!screen) return "no active screen " + step.screenClass;
  if (!ShowsText(*screen, step.text))
    return "no visible label of " + step.screenClass + " shows \"" + step.text + "\"";
  return {};
}

StepFailure Capture(ScriptContext& context, const std::string& name) {
  const engine::Picture frame = context.capture();
  if (frame.Empty()) return "no frame has been drawn yet";
  std::error_code error;
  // The error code keeps this call from throwing; when the folder cannot be made, the file fails
  // to open and the stream check below reports it.
  std::filesystem::create_directories(context.captureFolder, error);
  const std::filesystem::path file = context.captureFolder / name;
  const std::vector<uint8_t> png = frame.EncodePng();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) return "cannot write " + file.string();
  return {};
}

}  // namespace

StepFailure RunCheckStep(ScriptContext& context, const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::Wait:
      return Wait(context, step.seconds);
    case ScriptStep::Kind::WaitScreen:
      return WaitScreen(context, step);
    case ScriptStep::Kind::ExpectScreen:
      return FindActiveScreen(step.screenClass) ? StepFailure()
                                                : "no active screen " + step.screenClass;
    case ScriptStep::Kind::ExpectText:
      return ExpectText(step);
    case ScriptStep::Kind::Capture:
      return Capture(context, step.text);
    default:
      // Input steps go through RunInputStep, so one sent here fails instead of passing unnoticed.
      return "not a check step";
  }
}
