/*
 * Plays a parsed script step by step and explains the first failure on standard error. PlayScript
 * sends each step to the input or the check runner, where an empty result means it passed. Once
 * all steps have passed, the log is asked whether an error was recorded, which also fails the run.
 */
#include "app/script/ScriptRun.h"

#include <cstdio>

#include "app/script/LogTail.h"
#include "app/script/ScriptChecks.h"
#include "app/script/ScriptInput.h"
#include "framework/screens/ScreenLookup.h"

namespace {

// Must agree with the cases of RunInputStep, which fails any other kind; kinds not listed here go
// to RunCheckStep.
bool IsInputStep(ScriptStep::Kind kind) {
  using Kind = ScriptStep::Kind;
  return kind == Kind::Tap || kind == Kind::TapPopup || kind == Kind::TapAt || kind == Kind::Back ||
         kind == Kind::Type;
}

void Report(const std::string& failure, const LogTail& log) {
  std::fprintf(stderr, "script failed: %s\nscreens:\n", failure.c_str());
  const std::vector<Quillmark::OpenScreen> screens = Quillmark::OpenScreens();
  if (screens.empty()) std::fprintf(stderr, "  (none)\n");
  for (const Quillmark::OpenScreen& screen : screens) {
    std::fprintf(stderr, "  %s%s\n", screen.typeName.c_str(), screen.active ? "" : " (hidden)");
  }
  std::fprintf(stderr, "last log lines:\n");
  for (const std::string& line : log.Lines()) std::fprintf(stderr, "  %s\n", line.c_str());
}

}  // namespace

bool PlayScript(ScriptContext& context, const Script& script, const LogTail& log) {
  for (const ScriptStep& step : script) {
    const StepFailure failure =
        IsInputStep(step.kind) ? RunInputStep(context, step) : RunCheckStep(context, step);
    if (!failure.empty()) {
      Report("line " + std::to_string(step.line) + " '" + step.source + "': " + failure, log);
      return false;
    }
  }
  if (log.ErrorLogged()) {
    Report("an error was logged", log);
    return false;
  }
  return true;
}
