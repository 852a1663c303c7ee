#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "framework/core/Singleton.h"
#include "framework/core/kTAG.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/sound/kSOUND.h"

namespace Quillmark {

// Background music on one looping channel and overlapping one-shot effects on another,
// addressed by key (a kSOUND member name or a key from design data). Clips are cached by
// key for the rest of the run, misses included, whichever source first loaded them.
class SoundManager : public SingletonGameObject<SoundManager> {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  void SetAudioSourceForBGMTag(kTAG tag);
  void SetAudioSourceForEffectTag(kTAG tag);
  void SetBGMRootPath(std::string path) { m_BGMRootPath = std::move(path); }
  void SetEffectRootPath(std::string path) { m_EffectRootPath = std::move(path); }

  // Music.
  void PlayBGM(kBUNDLE bundle, const std::string& key);
  void PlayBGM(const std::string& bundleName, const std::string& key);
  void PlayBGM(kSOUND key);
  void PlayBGM(const std::string& key);
  void PlayBGM(const Clip& clip);
  // The channel's clip again, when it holds one.
  void PlayBGM();
  // Plays the music unless a clip of the same name is already playing.
  void CheckPlayBGM(kSOUND key);
  void CheckPlayBGM(kBUNDLE bundle, const std::string& name);
  void StopBGM();
  void PauseBGM();
  void ResumeBGM();
  void SetBGMVolume(float volume);
  float GetBGMVolume() const { return m_BGMVolume; }
  void SetBGMLoopChange();

  // Effects. With the effect channel at volume 0 nothing is loaded or played.
  void PlayEffect(kBUNDLE bundle, kSOUND key, float volume);
  void PlayEffect(kBUNDLE bundle, const std::string& key, float volume);
  void PlayEffect(const std::string& bundleName, const std::string& key, float volume);
  void PlayEffect(kSOUND key, float volume);
  void PlayEffect(const std::string& key, float volume);
  // A volume other than 1 becomes the channel's volume and stays so.
  void PlayEffect(const Clip& clip, float volume);
  void StopEffect();
  void PauseEffect();
  void ResumeEffect();
  void SetEffectVolume(float volume);
  float GetEffectVolume() const;

  void SetBGMPitch(float pitch);
  void SetEffectPitch(float pitch);
  void ResetPitch();
  // Stops both channels and empties both caches.
  void Clear();

  void DisposeObject() override;

 private:
  using Cache = std::map<std::string, Clip>;
  using Loader = std::function<Clip()>;

  static Clip Cached(Cache& cache, const std::string& key, const Loader& load);
  Clip ResourceClip(Cache& cache, const std::string& root, const std::string& key);
  Clip BundleClip(Cache& cache, const std::string& bundleName, const std::string& root,
                  const std::string& key, const char* extension);
  bool IsEffectMuted() const;
  static std::string BundleName(kBUNDLE bundle);

  Cache m_DicOfBGM;
  Cache m_DicOfEffect;
  engine::Ref<engine::AudioSource> m_AudioSourceForBGM;
  engine::Ref<engine::AudioSource> m_AudioSourceForEffect;
  std::string m_BGMRootPath;
  std::string m_EffectRootPath;
  float m_BGMVolume = 1;
};

}  // namespace Quillmark
