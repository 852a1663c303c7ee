#pragma once

#include <string>
#include <vector>

#include "engine/media/AudioBackend.h"

namespace engine {

// A back-end that plays nothing and records everything: each voice with its settings,
// and a line per call ("Start TOAST Effects volume=1 pitch=1 loop=0", "Pause 3" ...).
// Tests say when a sound ends with Finish. Accepts wav and ogg data by their headers.
class RecordingAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    VoiceId id = 0;
    std::string sound;
    AudioBus bus = AudioBus::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool alive = true;
    int loopsCompleted = 0;
  };

  std::shared_ptr<SoundData> Decode(std::span<const uint8_t> bytes,
                                    const std::string& name) override;
  VoiceId Start(const std::shared_ptr<SoundData>& sound, AudioBus bus, float volume, float pitch,
                bool loop) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  bool IsAlive(VoiceId voice) const override;

  // The sound of a voice reaches its end: a looping voice starts over, others end.
  void Finish(VoiceId voice);
  void FinishAll();

  const std::vector<Voice>& Voices() const { return m_Voices; }  // every voice ever started
  const Voice* Find(VoiceId voice) const;
  std::vector<const Voice*> Alive() const;  // alive voices, paused ones included
  const std::vector<std::string>& Calls() const { return m_Calls; }

 private:
  Voice* Mutable(VoiceId voice);
  void Record(std::string call) { m_Calls.push_back(std::move(call)); }

  std::vector<Voice> m_Voices;
  std::vector<std::string> m_Calls;
};

}  // namespace engine
