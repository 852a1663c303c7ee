/*
 * Computes a clip sample by sample: the shape gives a raw value for the time t, which is then
 * scaled by the loudness and by the fade at both ends. It relies on the checks made in parsing,
 * above all enough notes for the shape and a positive rate. The random generator and the sweep's
 * phase carry over from one sample to the next, so samples must be computed in order.
 */
#include "tools/sound_maker/SoundSynthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace {

constexpr double kLOUDNESS = 0.5;
// Short fades at both ends, so no clip starts or stops with a click.
constexpr double kEDGE_SECONDS = 0.02;

// FNV-1a: the same key seeds the same noise on every machine.
unsigned Seed(const std::string& key) {
  // The multiplication is meant to wrap at 32 bits.
  uint32_t hash = 2166136261u;
  for (unsigned char c : key) hash = (hash ^ c) * 16777619u;
  return hash;
}

double Sine(double frequency, double t) {
  return std::sin(2 * std::numbers::pi * frequency * t);
}

// The factor rises from 0 to 1 over the first 0.02 seconds and falls likewise at the end; at t =
// 0.01 it is 0.5.
double Edge(double t, double seconds) {
  return std::clamp(std::min(t, seconds - t) / kEDGE_SECONDS, 0.0, 1.0);
}

}  // namespace

std::vector<float> SynthesizeSound(const SoundDescription& sound, int sampleRate) {
  // A fraction of a sample is cut off: 0.15 seconds at 11025 Hz give 1653 samples.
  const auto count = static_cast<size_t>(sound.seconds * sampleRate);
  std::vector<float> samples(count);
  std::minstd_rand random(Seed(sound.key));
  std::uniform_real_distribution<double> noise(-1, 1);
  double sweepPhase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    double value = 0;
    switch (sound.shape) {
      case SoundShape::Chord: {
        for (double note : sound.notes) value += Sine(note, t);
        value /= static_cast<double>(sound.notes.size());
        // The swell moves between 0.4 and 1 once every two seconds.
        value *= 0.7 + 0.3 * Sine(0.5, t);
        break;
      }
      case SoundShape::Tone:
        value = Sine(sound.notes[0], t) * std::exp(-sound.decay * t);
        break;
      case SoundShape::Sweep: {
        const double frequency =
            sound.notes[0] + (sound.notes[1] - sound.notes[0]) * t / sound.seconds;
        // The phase is summed up because the frequency changes: sin(2 * pi * f(t) * t) would glide
        // too far, ending near 2 * f1 - f0 instead of f1.
        sweepPhase += 2 * std::numbers::pi * frequency / sampleRate;
        value = std::sin(sweepPhase);
        break;
      }
      case SoundShape::Noise:
        value = noise(random) * std::exp(-sound.decay * t);
        break;
      case SoundShape::Pulse: {
        const double sinceHit = std::fmod(t, 1 / sound.rate);
        // The weights add up to 1, which keeps the mix within [-1, 1].
        value = (0.6 * noise(random) + 0.4 * Sine(sound.notes[0], t)) *
                std::exp(-sound.decay * sinceHit);
        break;
      }
    }
    samples[i] = static_cast<float>(kLOUDNESS * value * Edge(t, sound.seconds));
  }
  return samples;
}
