#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioBackend.h"
#include "engine/media/AudioClip.h"

namespace engine {

// Plays a clip on the current audio back-end, plus any number of overlapping one-shots.
// The source's volume and pitch apply to all of its voices, also while they sound;
// Stop, Pause and UnPause act on all of them. It is playing while its clip or any
// one-shot sounds and it is not paused. Becoming inactive or disabled stops it.
//
// Template fields: "clip" (resource path), "loop", "volume", "pitch", "playOnAwake"
// (plays the clip whenever the source becomes enabled and active), "music" (the clip
// plays on the music stream instead of the effect channels; one-shots always use the
// effect channels).
class AudioSource final : public Component {
 public:
  std::string TypeName() const override { return "AudioSource"; }
  void VisitFields(FieldVisitor& visitor) override;

  const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
  void SetClip(std::shared_ptr<AudioClip> clip) { m_Clip = std::move(clip); }
  bool Loop() const { return m_Loop; }
  void SetLoop(bool loop);
  float Volume() const { return m_Volume; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const { return m_Pitch; }
  void SetPitch(float pitch);
  AudioBus Bus() const { return m_Music ? AudioBus::Music : AudioBus::Effects; }
  void SetBus(AudioBus bus) { m_Music = bus == AudioBus::Music; }
  bool playOnAwake = false;

  // Plays the clip from its start (ending its previous playing); nothing without a clip.
  void Play();
  // Ends the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  // Plays a clip over whatever sounds, at the source's volume times volumeScale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  std::vector<VoiceId> Voices() const;
  void PruneEnded() const;

  std::shared_ptr<AudioClip> m_Clip;
  std::string m_ClipPath;
  bool m_Loop = false;
  bool m_Music = false;
  float m_Volume = 1;
  float m_Pitch = 1;
  bool m_Paused = false;
  // Voices that ended are forgotten lazily, also by const queries.
  mutable VoiceId m_Voice = 0;
  mutable std::vector<OneShot> m_OneShots;
};

}  // namespace engine
