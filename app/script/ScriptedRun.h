#pragma once

#include <filesystem>
#include <string>

#include "app/script/ScriptContext.h"
#include "app/script/ScriptStep.h"

namespace engine {
class Application;
class Display;
class SdlHost;
}  // namespace engine
class LogTail;

// Reads and checks a script file; false, with every fault printed, when it cannot be played.
bool LoadScript(const std::string& path, Script& script);

// The game's window as the steps see it; `pace` waits out each frame's step in real time.
ScriptContext WindowContext(engine::Application& app, engine::SdlHost& host,
                            engine::Display& display, float frameSeconds, bool pace,
                            const std::filesystem::path& captureFolder);

// Plays the script on the game's window at the fixed frame step; the exit status (0 when
// every step passed and no error was logged).
int RunScript(const Script& script, engine::Application& app, engine::SdlHost& host,
              engine::Display& display, float frameSeconds,
              const std::filesystem::path& captureFolder, const LogTail& log);
