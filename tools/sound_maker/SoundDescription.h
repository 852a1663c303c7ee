#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

// How a placeholder clip sounds:
//   chord: the notes held together under a slow swell;
//   tone:  the first note, struck and fading;
//   sweep: a glide from the first note to the second;
//   noise: a seeded burst of noise, fading;
//   pulse: short noise-and-tone hits repeated `rate` times a second.
enum class SoundShape { Chord, Tone, Sweep, Noise, Pulse };

// A music clip is written as Ogg Vorbis under BGM/, an effect as WAV under SFX/.
enum class SoundKind { Music, Effect };

struct SoundDescription {
  std::string key;
  SoundKind kind = SoundKind::Effect;
  SoundShape shape = SoundShape::Tone;
  double seconds = 1;
  std::vector<double> notes;  // hertz
  double rate = 4;            // pulse: hits per second
  double decay = 4;           // tone, noise, pulse: fading speed per second
};

struct SoundSet {
  std::string root = "assets/Bundles/Sounds";
  int sampleRate = 11025;
  std::vector<SoundDescription> sounds;
};

// Reads {"root", "sampleRate", "sounds": [{"key", "kind", "shape", "seconds", "notes",
// "rate", "decay"}]}; on a fault returns nothing and sets error to a message naming the clip.
std::optional<SoundSet> ParseSoundSet(const engine::Json& json, std::string& error);
