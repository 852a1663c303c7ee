/*
 * Turns script text into a list of typed steps and a list of error messages. ParseScript cuts the
 * text into lines, looks up each line's first word in the table from Readers() and hands the rest
 * to that step's reader, which fills a ScriptStep or returns the reason it cannot. An empty string
 * means success throughout. A reader may leave a step half filled when it fails, because
 * ParseScript then drops that step. The words passed around are views into the caller's text and
 * are copied only when stored in a step.
 */
#include "app/script/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace {

constexpr double kDEFAULT_SCREEN_WAIT = 30;

// Carriage returns count as blanks, so lines ending in "\r\n" parse like those ending in "\n".
std::string_view Trim(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t\r");
  // All-blank text has to leave here, since substr throws when its start is npos.
  if (start == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(" \t\r");
  return text.substr(start, end - start + 1);
}

// The first word and the rest of the line after it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  text = Trim(text);
  const size_t space = text.find_first_of(" \t");
  if (space == std::string_view::npos) return {text, {}};
  return {text.substr(0, space), Trim(text.substr(space))};
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // The first word comes back empty only when nothing but blanks is left, which ends the loop.
  for (auto split = SplitWord(text); !split.first.empty(); split = SplitWord(split.second))
    words.push_back(split.first);
  return words;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be used up: "3s" reads as 3 but stops before the end, so it is refused, as
  // is a value out of range for the type.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    // For floating types from_chars also accepts "inf" and "nan", which are no use as a time or a
    // coordinate.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// Text arguments may be quoted to keep leading or trailing spaces.
std::string Unquote(std::string_view text) {
  // The length test keeps a lone quote mark from counting as both ends. Quotes inside the text are
  // kept, as there is no escape syntax.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = text.substr(1, text.size() - 2);
  return std::string(text);
}

// A capture name stays inside the capture folder: one plain file name.
bool IsPlainFileName(std::string_view name) {
  // The loop below refuses slashes, so barring a leading dot is what rules out "." and "..".
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
    if (!plain) return false;
  }
  return true;
}

// Fills the step from the words after the step's name; an error text when they do not fit.
using Reader = std::function<std::string(std::string_view rest, ScriptStep& step)>;

std::string ReadSeconds(std::string_view word, double& seconds) {
  const std::optional<double> value = ParseNumber<double>(word);
  if (!value || *value < 0) return "'" + std::string(word) + "' is not a number of seconds";
  seconds = *value;
  return {};
}

// Counts start at 1 because the tap steps subtract 1 to index their button lists. On failure the
// index is left unchanged.
std::string ReadIndex(std::string_view word, int& index) {
  const std::optional<int> value = ParseNumber<int>(word);
  if (!value || *value < 1) return "'" + std::string(word) + "' is not a count from 1";
  index = *value;
  return {};
}

std::string ReadWait(std::string_view rest, ScriptStep& step) {
  const std::vector<std::string_view> words = Words(rest);
  if (words.size() != 1) return "wait takes seconds: wait S";
  return ReadSeconds(words[0], step.seconds);
}

std::string ReadWaitScreen(std::string_view rest, ScriptStep& step) {
  const std::vector<std::string_view> words = Words(rest);
  if (words.empty() || words.size() > 2) return "wait-screen takes a class: wait-screen CLASS [S]";
  step.screenClass = words[0];
  // Set first, so the default stands unless a second word overwrites it.
  step.seconds = kDEFAULT_SCREEN_WAIT;
  return words.size() == 2 ? ReadSeconds(words[1], step.seconds) : std::string();
}

std::string ReadTap(std::string_view rest, ScriptStep& step) {
  const std::vector<std::string_view> words = Words(rest);
  // The last dot separates class from method: "A.B.Go 2" gives class "A.B", method "Go" and index
  // 2. Without the number, index keeps its default of 1.
  const size_t point = words.empty() ? std::string_view::npos : words[0].rfind('.');
  if (words.empty() || words.size() > 2 || point == std::string_view::npos || point == 0 ||
      point + 1 == words[0].size())
    return "tap takes a screen class and a method: tap CLASS.METHOD [N]";
  step.screenClass = words[0].substr(0, point);
  step.method = words[0].substr(point + 1);
  return words.size() == 2 ? ReadIndex(words[1], step.index) : std::string();
}

std::string ReadTapPopup(std::string_view rest, ScriptStep& step) {
  const std::vector<std::string_view> words = Words(rest);
  if (words.size() != 1) return "tap-popup takes a button number: tap-popup N";
  return ReadIndex(words[0], step.index);
}

std::string ReadTapAt(std::string_view rest, ScriptStep& step) {
  const std::vector<std::string_view> words = Words(rest);
  // A wrong word count also yields nullopt, so the single test below covers both missing and
  // malformed coordinates.
  const std::optional<float> x = words.size() == 2 ? ParseNumber<float>(words[0]) : std::nullopt;
  const std::optional<float> y = words.size() == 2 ? ParseNumber<float>(words[1]) : std::nullopt;
  if (!x || !y) return "tap-at takes design pixels: tap-at X Y";
  step.x = *x;
  step.y = *y;
  return {};
}

std::string ReadBack(std::string_view rest, ScriptStep&) {
  return rest.empty() ? std::string() : "back takes nothing";
}

std::string ReadType(std::string_view rest, ScriptStep& step) {
  // The rest arrives trimmed, so empty means no argument was given; a quoted empty text ("")
  // passes and yields an empty string.
  if (rest.empty()) return "type takes a text: type TEXT";
  step.text = Unquote(rest);
  return {};
}

std::string ReadCapture(std::string_view rest, ScriptStep& step) {
  const std::vector<std::string_view> words = Words(rest);
  if (words.size() != 1 || !IsPlainFileName(words[0]))
    return "capture takes a plain file name (letters, digits, '_', '-', '.'): capture NAME";
  step.text = words[0];
  // "shot" becomes "shot.png" and "shot.png" stays as it is. The match is case-sensitive, so
  // "shot.PNG" becomes "shot.PNG.png".
  if (!step.text.ends_with(".png")) step.text += ".png";
  return {};
}

std::string ReadExpectScreen(std::string_view rest, ScriptStep& step) {
  const std::vector<std::string_view> words = Words(rest);
  if (words.size() != 1) return "expect-screen takes a class: expect-screen CLASS";
  step.screenClass = words[0];
  return {};
}

std::string ReadExpectText(std::string_view rest, ScriptStep& step) {
  // Only the class is split off, so the text keeps its inner spaces, which Words would lose.
  const auto [screenClass, text] = SplitWord(rest);
  if (screenClass.empty() || text.empty())
    return "expect-text takes a class and a text: expect-text CLASS TEXT";
  step.screenClass = screenClass;
  step.text = Unquote(text);
  return {};
}

const std::map<std::string_view, std::pair<ScriptStep::Kind, Reader>>& Readers() {
  using Kind = ScriptStep::Kind;
  // Built once, on first use. The string_view keys point at literals, which live as long as the
  // program. A new step kind needs an entry here, and one that acts through input must also be
  // listed in IsInputStep.
  static const std::map<std::string_view, std::pair<Kind, Reader>> readers = {
      {"wait", {Kind::Wait, ReadWait}},
      {"wait-screen", {Kind::WaitScreen, ReadWaitScreen}},
      {"tap", {Kind::Tap, ReadTap}},
      {"tap-popup", {Kind::TapPopup, ReadTapPopup}},
      {"tap-at", {Kind::TapAt, ReadTapAt}},
      {"back", {Kind::Back, ReadBack}},
      {"type", {Kind::Type, ReadType}},
      {"capture", {Kind::Capture, ReadCapture}},
      {"expect-screen", {Kind::ExpectScreen, ReadExpectScreen}},
      {"expect-text", {Kind::ExpectText, ReadExpectText}},
  };
  return readers;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript parsed;
  int lineNumber = 0;
  // Without a further newline, end is text.size(), and the next start lies one past it, which
  // stops the loop. For "a\nb" (size 3) start goes 0, 2, 4. Empty text gets one pass over a blank
  // line.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    // Counted before blank and comment lines are skipped, so reported numbers match the file.
    ++lineNumber;
    // A '#' starts a comment only at the front of a line; later in the line it belongs to the
    // step's arguments.
    if (line.empty() || line.front() == '#') continue;
    const auto [name, rest] = SplitWord(line);
    const auto reader = Readers().find(name);
    // Parsing carries on after a bad line so that one pass reports them all. The good steps are
    // still returned, so callers must check errors before using steps.
    if (reader == Readers().end()) {
      parsed.errors.push_back("line " + std::to_string(lineNumber) + ": unknown step '" +
                              std::string(name) + "'");
      continue;
    }
    ScriptStep step;
    step.kind = reader->second.first;
    step.line = lineNumber;
    step.source = line;
    if (const std::string error = reader->second.second(rest, step); !error.empty()) {
      parsed.errors.push_back("line " + std::to_string(lineNumber) + ": " + error);
      continue;
    }
    parsed.steps.push_back(std::move(step));
  }
  return parsed;
}
