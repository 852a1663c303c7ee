#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioBackend.h"

namespace engine {

// SDL2_mixer: music on the mixer's music stream, effects on a group of mixed channels.
// SDL_AUDIODRIVER picks the device ("dummy" works without a sound card). The mixer has
// no pitch control, so pitch is not heard; and a voice keeps the loop setting it was
// started with (a source's loop change is heard from its next Play).
class SdlAudioBackend final : public AudioBackend {
 public:
  // Opens the audio device; none (with the reason in error) when it cannot.
  static std::shared_ptr<SdlAudioBackend> Open(int effectChannels = 16,
                                               std::string* error = nullptr);
  ~SdlAudioBackend() override;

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

  struct Device;

 private:
  struct Voice {
    AudioBus bus;
    int channel;                       // effects only
    std::shared_ptr<SoundData> sound;  // alive while it sounds
  };
  explicit SdlAudioBackend(std::shared_ptr<Device> device) : m_Device(std::move(device)) {}
  VoiceId StartEffect(const std::shared_ptr<SoundData>& sound, float volume, bool loop);
  VoiceId StartMusic(const std::shared_ptr<SoundData>& sound, float volume, bool loop);
  const Voice* Find(VoiceId voice) const;
  void ForgetEnded();

  std::shared_ptr<Device> m_Device;  // shared with decoded sounds, which outlive nothing else
  std::map<VoiceId, Voice> m_Voices;
  std::map<int, VoiceId> m_ChannelVoice;
  VoiceId m_MusicVoice = 0;
  VoiceId m_NextVoice = 1;
};

}  // namespace engine
