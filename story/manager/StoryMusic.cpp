/*
 * Plays the music and effects a script row asks for, and fades the music out over several frames.
 * PlayBGM starts the fade as a task and keeps its id in m_CoroutineOfStopBGM, where zero means no
 * fade is running; FinishBGM is the common end of a fade, whether it ran out or was cut short.
 */
#include <algorithm>

#include "framework/resources/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "story/layers/VNTools.h"
#include "story/manager/StoryManager.h"

using Quillmark::SoundManager;

namespace {

// "1" in a row's BGM fades the music out, in its SFX stops the effects.
constexpr std::string_view kSOUND_COMMAND = "1";

// Keys from rows name a clip of the resource folder's index; they are never a file path.
SoundManager::Clip ResourceClip(std::string_view folder, const std::string& key) {
  return Quillmark::ResourceManager::Instance()->LoadResource<engine::AudioClip>(
      std::string(folder) + key);
}

}  // namespace

void StoryManager::PlayBGM(const VNSoundData& sound) {
  // A running fade is ended before the key is read, even for an empty one; otherwise it would go
  // on lowering the volume of the new track.
  if (m_CoroutineOfStopBGM != 0) {
    CancelStopBGM();
    FinishBGM();
  }
  if (sound.BGM.empty()) return;
  if (sound.BGM == kSOUND_COMMAND) {
    m_CoroutineOfStopBGM = StartTask(StopBGM());
    return;
  }
  if (Quillmark::VNTools::UsesBundles()) {
    SoundManager::Instance()->PlayBGM(kBUNDLE::Sounds, sound.BGM);
  } else if (SoundManager::Clip clip = ResourceClip("Sounds/BGM/", sound.BGM)) {
    SoundManager::Instance()->PlayBGM(clip);
  }
}

void StoryManager::PlayEffect(const VNSoundData& sound) {
  if (sound.SFX == kSOUND_COMMAND) return SoundManager::Instance()->StopEffect();
  if (Quillmark::VNTools::UsesBundles()) {
    SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, sound.SFX, 1);
  } else if (SoundManager::Clip clip = ResourceClip("Sounds/SFX/", sound.SFX)) {
    SoundManager::Instance()->PlayEffect(clip, 1);
  }
}

// Volume falls linearly from the player's setting: with a delay of 2 seconds and 0.5 left, it is a
// quarter of the setting.
engine::Task StoryManager::StopBGM() {
  float remaining = kSTOP_BGM_DELAY;
  while (remaining > 0) {
    remaining -= GetScene().GetTime().DeltaTime();
    // The last frame may overshoot: never below silence.
    const float volume = m_ConfigData.BGM_VOLUMN * std::max(remaining, 0.0f) / kSTOP_BGM_DELAY;
    SoundManager::Instance()->SetBGMVolume(volume);
    co_await engine::NextFrame();
  }
  // The id is cleared first, so that FinishBGM's call to CancelStopBGM does not stop the task that
  // is running this line.
  m_CoroutineOfStopBGM = 0;
  FinishBGM();
}

void StoryManager::CancelStopBGM() {
  if (m_CoroutineOfStopBGM != 0) StopTask(m_CoroutineOfStopBGM);
  m_CoroutineOfStopBGM = 0;
}

void StoryManager::FinishBGM() {
  CancelStopBGM();
  // The fade leaves the volume at or near zero; without this the next track would be inaudible.
  SoundManager::Instance()->SetBGMVolume(m_ConfigData.BGM_VOLUMN);
  SoundManager::Instance()->StopBGM();
}
