#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

// Music plays on one stream (a new music voice ends the previous one); effects play on a
// group of channels and overlap.
enum class AudioBus { Effects, Music };

// A voice: one playing of a sound. 0 names none.
using VoiceId = uint64_t;

// A decoded sound, owned by the back-end that made it.
class SoundData {
 public:
  virtual ~SoundData() = default;
  // Seconds; 0 when the back-end does not know.
  virtual double Length() const = 0;
};

// Where audio sources send their sounds: SDL2_mixer in the game, a recorder in tests.
// Main thread only.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // None for bytes that are not a sound this back-end plays (ogg or wav).
  virtual std::shared_ptr<SoundData> Decode(std::span<const uint8_t> bytes,
                                            const std::string& name) = 0;
  // 0 when the sound cannot start (no free channel, or data of another back-end).
  virtual VoiceId Start(const std::shared_ptr<SoundData>& sound, AudioBus bus, float volume,
                        float pitch, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // False once the voice has ended or was stopped; a paused voice is still alive.
  virtual bool IsAlive(VoiceId voice) const = 0;

  // The back-end of the process: set once at start-up (and by tests). Until one is set,
  // a recording back-end stands in, so sources work silently without a device.
  static AudioBackend& Current();
  static void SetCurrent(std::shared_ptr<AudioBackend> backend);
};

}  // namespace engine
