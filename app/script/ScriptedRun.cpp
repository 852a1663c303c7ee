/*
 * Connects script files to the running game. LoadScript reads and parses a file, and WindowContext
 * wraps the application, host and display in the callbacks that the steps use. RunScript joins
 * that context to PlayScript and turns the result into an exit status.
 */
#include "app/script/ScriptedRun.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/script/ScriptParser.h"
#include "app/script/ScriptRun.h"
#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "engine/render/SdlHost.h"

bool LoadScript(const std::string& path, Script& script) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "shelter: cannot read the script %s\n", path.c_str());
    return false;
  }
  std::stringstream text;
  // An empty file inserts nothing and sets failbit on text, yet str() still returns an empty
  // string, so the file loads as a script with no steps.
  text << in.rdbuf();
  ParsedScript parsed = ParseScript(text.str());
  for (const std::string& error : parsed.errors)
    std::fprintf(stderr, "shelter: %s: %s\n", path.c_str(), error.c_str());
  if (!parsed.errors.empty()) {
    std::fprintf(stderr, "shelter: the script was refused; nothing ran\n");
    return false;
  }
  // Reached only without errors, so a refused file leaves the caller's script untouched.
  script = std::move(parsed.steps);
  return true;
}

// The context holds references to the scene, app, host and display, so all of them must outlive
// it; the frame step, pace flag and capture folder are copied.
ScriptContext WindowContext(engine::Application& app, engine::SdlHost& host,
                            engine::Display& display, float frameSeconds, bool pace,
                            const std::filesystem::path& captureFolder) {
  return ScriptContext{
      app.GetScene(),
      frameSeconds,
      [&app, &host, frameSeconds, pace] {
        app.Step(frameSeconds, &host);
        if (pace) host.WaitForNextFrame(frameSeconds);
        return !app.QuitRequested();
      },
      [&display] { return display.GetRenderer().Capture(); },
      captureFolder,
  };
}

int RunScript(const Script& script, engine::Application& app, engine::SdlHost& host,
              engine::Display& display, float frameSeconds,
              const std::filesystem::path& captureFolder, const LogTail& log) {
  ScriptContext context = WindowContext(app, host, display, frameSeconds, true, captureFolder);
  return PlayScript(context, script, log) ? 0 : 1;
}
