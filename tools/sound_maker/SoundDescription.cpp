/*
 * Reads a JSON sound set into checked descriptions, so that synthesis can index notes and divide
 * by the rate without testing them again. ParseSoundSet checks the outer object and the sample
 * rate, then hands each entry to ParseSound. The first fault ends the reading: its message goes
 * into `error` and the whole set is given up, including entries already read.
 */
#include "tools/sound_maker/SoundDescription.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr double kMIN_SECONDS = 0.1;
constexpr double kMAX_SECONDS = 4;

// Looks a word up in a small table of names. The match is exact, so "Tone" is not "tone", and an
// unknown word gives nothing.
template <typename T, size_t N>
std::optional<T> Named(const std::array<std::pair<const char*, T>, N>& names,
                       const std::string& text) {
  for (const auto& [name, value] : names) {
    if (text == name) return value;
  }
  return std::nullopt;
}

// Keys become file names: letters, digits and '_' only, so no key leaves its folder.
bool IsPlainKey(const std::string& key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The key is checked first because all later messages begin with it.
std::optional<SoundDescription> ParseSound(const engine::Json& json, std::string& error) {
  static constexpr std::array<std::pair<const char*, SoundShape>, 5> kSHAPES{{
      {"chord", SoundShape::Chord},
      {"tone", SoundShape::Tone},
      {"sweep", SoundShape::Sweep},
      {"noise", SoundShape::Noise},
      {"pulse", SoundShape::Pulse},
  }};
  static constexpr std::array<std::pair<const char*, SoundKind>, 2> kKINDS{{
      {"music", SoundKind::Music},
      {"effect", SoundKind::Effect},
  }};
  SoundDescription sound;
  sound.key = json.value("key", std::string());
  if (!IsPlainKey(sound.key)) {
    error = "a sound needs a key of letters, digits and '_'";
    return std::nullopt;
  }
  // A missing kind or shape takes the default given here, but a misspelt one is refused. These
  // defaults repeat those of SoundDescription and should change with them.
  const auto kind = Named(kKINDS, json.value("kind", std::string("effect")));
  const auto shape = Named(kSHAPES, json.value("shape", std::string("tone")));
  if (!kind || !shape) {
    error = sound.key + ": unknown kind or shape";
    return std::nullopt;
  }
  sound.kind = *kind;
  sound.shape = *shape;
  // The field's own initial value serves as the default for a missing member.
  sound.seconds = json.value("seconds", sound.seconds);
  sound.rate = json.value("rate", sound.rate);
  sound.decay = json.value("decay", sound.decay);
  if (json.contains("notes") && json["notes"].is_array()) {
    for (const engine::Json& note : json["notes"]) {
      // Entries that are not numbers are skipped and so do not count towards the notes needed
      // below.
      if (note.is_number()) sound.notes.push_back(note.get<double>());
    }
  }
  if (sound.seconds < kMIN_SECONDS || sound.seconds > kMAX_SECONDS) {
    error = sound.key + ": seconds must lie between 0.1 and 4";
    return std::nullopt;
  }
  // Synthesis reads notes[0] and notes[1] for a sweep, divides by the number of notes for a chord,
  // and reads notes[0] for tone and pulse. A sweep with the single note 440 is therefore refused,
  // while noise may have none.
  const size_t notesNeeded =
      sound.shape == SoundShape::Sweep ? 2 : (sound.shape == SoundShape::Noise ? 0 : 1);
  if (sound.notes.size() < notesNeeded) {
    error = sound.key + ": too few notes for its shape";
    return std::nullopt;
  }
  // A pulse repeats every 1 / rate seconds, so zero is excluded; a negative decay would make the
  // sound grow instead of fade. Both are checked for every shape, even those that use neither.
  if (sound.rate <= 0 || sound.decay < 0) {
    error = sound.key + ": rate must be positive and decay not negative";
    return std::nullopt;
  }
  return sound;
}

}  // namespace

std::optional<SoundSet> ParseSoundSet(const engine::Json& json, std::string& error) {
  if (!json.is_object() || !json.contains("sounds") || !json["sounds"].is_array()) {
    error = "expected an object with a \"sounds\" array";
    return std::nullopt;
  }
  SoundSet set;
  set.root = json.value("root", set.root);
  set.sampleRate = json.value("sampleRate", set.sampleRate);
  if (set.sampleRate < 8000 || set.sampleRate > 48000) {
    error = "sampleRate must lie between 8000 and 48000";
    return std::nullopt;
  }
  for (const engine::Json& entry : json["sounds"]) {
    std::optional<SoundDescription> sound = ParseSound(entry, error);
    if (!sound) return std::nullopt;
    set.sounds.push_back(std::move(*sound));
  }
  return set;
}
