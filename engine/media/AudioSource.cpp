/*
 * Tracks the voices a source has started: one for its clip and a list for its one-shots. A voice
 * can end on its own in the back-end, so most operations first prune the dead ids and then forward
 * the change to the rest. One pause flag covers all the voices, and new voices have to be brought
 * in line with it. Play does nothing until Awake or SetClip has supplied a clip.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

namespace engine {

void AudioSource::VisitFields(FieldVisitor& visitor) {
  Component::VisitFields(visitor);
  visitor.Field("clip", m_ClipPath);
  visitor.Field("loop", m_Loop);
  visitor.Field("volume", m_Volume);
  visitor.Field("pitch", m_Pitch);
  visitor.Field("playOnAwake", playOnAwake);
  visitor.Field("music", m_Music);
}

void AudioSource::Awake() {
  // Template fields are written straight into the member, past the clamp in SetVolume.
  m_Volume = std::clamp(m_Volume, 0.0f, 1.0f);
  // A clip already given through SetClip wins over the path.
  if (m_ClipPath.empty() || m_Clip) return;
  m_Clip = Resources::Shared().Load<AudioClip>(m_ClipPath);
  if (!m_Clip)
    Log::Warning("AudioSource on " + gameObject().Path() + ": cannot load " + m_ClipPath);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::SetLoop(bool loop) {
  m_Loop = loop;
  if (m_Voice) AudioBackend::Current().SetLoop(m_Voice, loop);
}

void AudioSource::SetVolume(float volume) {
  m_Volume = std::clamp(volume, 0.0f, 1.0f);
  AudioBackend& backend = AudioBackend::Current();
  PruneEnded();
  if (m_Voice) backend.SetVolume(m_Voice, m_Volume);
  // Each one-shot keeps its own scale: source volume 0.5 and scale 0.5 send 0.25.
  for (const OneShot& shot : m_OneShots) backend.SetVolume(shot.voice, m_Volume * shot.volumeScale);
}

void AudioSource::SetPitch(float pitch) {
  m_Pitch = pitch;
  PruneEnded();
  for (VoiceId voice : Voices()) AudioBackend::Current().SetPitch(voice, pitch);
}

void AudioSource::Play() {
  if (!m_Clip) return;
  AudioBackend& backend = AudioBackend::Current();
  if (m_Voice) backend.Stop(m_Voice);
  // Playing lifts the pause for the whole source. The one-shots must be resumed here, because
  // UnPause returns early once the flag is cleared.
  if (m_Paused) {
    PruneEnded();
    for (const OneShot& shot : m_OneShots) backend.Resume(shot.voice);
    m_Paused = false;
  }
  // A failed start leaves 0 here, which reads as no clip voice.
  m_Voice = backend.Start(m_Clip->Sound(), Bus(), m_Volume, m_Pitch, m_Loop);
}

void AudioSource::Stop() {
  AudioBackend& backend = AudioBackend::Current();
  for (VoiceId voice : Voices()) backend.Stop(voice);
  m_Voice = 0;
  m_OneShots.clear();
  m_Paused = false;
}

void AudioSource::Pause() {
  PruneEnded();
  for (VoiceId voice : Voices()) AudioBackend::Current().Pause(voice);
  m_Paused = true;
}

void AudioSource::UnPause() {
  if (!m_Paused) return;
  PruneEnded();
  for (VoiceId voice : Voices()) AudioBackend::Current().Resume(voice);
  m_Paused = false;
}

bool AudioSource::IsPlaying() const {
  if (m_Paused) return false;
  PruneEnded();
  return m_Voice != 0 || !m_OneShots.empty();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  PruneEnded();
  const VoiceId voice = AudioBackend::Current().Start(clip->Sound(), AudioBus::Effects,
                                                      m_Volume * volumeScale, m_Pitch, false);
  if (!voice) return;
  // Started and paused at once, so a later UnPause lets it sound together with the others.
  if (m_Paused) AudioBackend::Current().Pause(voice);
  m_OneShots.push_back({voice, volumeScale});
}

std::vector<VoiceId> AudioSource::Voices() const {
  std::vector<VoiceId> voices;
  if (m_Voice) voices.push_back(m_Voice);
  for (const OneShot& shot : m_OneShots) voices.push_back(shot.voice);
  return voices;
}

// Const because IsPlaying calls it; it changes only the mutable voice members.
void AudioSource::PruneEnded() const {
  const AudioBackend& backend = AudioBackend::Current();
  if (m_Voice && !backend.IsAlive(m_Voice)) m_Voice = 0;
  std::erase_if(m_OneShots, [&](const OneShot& shot) { return !backend.IsAlive(shot.voice); });
}

}  // namespace engine
