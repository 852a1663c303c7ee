/*
 * Turns a request for music or an effect into a clip on one of two channels. The overloads taking
 * an enum or a bundle reduce their arguments to strings, fetch the clip through the cache of their
 * kind, loading it on a miss, and end in the overload that takes a clip. The channels are looked
 * up by tag, so both tag setters have to run before anything can sound. The root paths must be set
 * before a key is first requested, because later changes do not affect clips already cached.
 */
#include "framework/sound/SoundManager.h"

#include "engine/util/Enum.h"
#include "framework/resources/ResourceManager.h"
#include "framework/sound/AudioClipLoader.h"
#include "framework/util/UtilManager.h"

namespace Quillmark {
namespace {

constexpr const char* kBGM_EXTENSION = ".ogg";
constexpr const char* kEFFECT_EXTENSION = ".wav";

// The member name serves as file name below the root path, as cache key and as the name
// CheckPlayBGM compares, so renaming a kSOUND member also changes which asset it finds.
std::string KeyName(kSOUND key) {
  return std::string(engine::EnumName(key));
}

}  // namespace

void SoundManager::SetAudioSourceForBGMTag(kTAG tag) {
  m_AudioSourceForBGM = UtilManager::Instance()->FindObject<engine::AudioSource>(tag);
}

void SoundManager::SetAudioSourceForEffectTag(kTAG tag) {
  m_AudioSourceForEffect = UtilManager::Instance()->FindObject<engine::AudioSource>(tag);
}

void SoundManager::PlayBGM(kBUNDLE bundle, const std::string& key) {
  PlayBGM(BundleName(bundle), key);
}

// The bundle name only matters on a cache miss: once a key is cached, asking for it from another
// bundle returns the clip already held.
void SoundManager::PlayBGM(const std::string& bundleName, const std::string& key) {
  if (key.empty()) return;
  PlayBGM(BundleClip(m_DicOfBGM, bundleName, m_BGMRootPath, key, kBGM_EXTENSION));
}

void SoundManager::PlayBGM(kSOUND key) {
  PlayBGM(KeyName(key));
}

void SoundManager::PlayBGM(const std::string& key) {
  if (key.empty()) return;
  PlayBGM(ResourceClip(m_DicOfBGM, m_BGMRootPath, key));
}

void SoundManager::PlayBGM(const Clip& clip) {
  engine::AudioSource* channel = m_AudioSourceForBGM.Get();
  // A null clip is what a failed load yields; returning here leaves the current music running.
  if (!clip || !channel) return;
  // The old clip is stopped before it is swapped out, so the channel never changes clips while
  // playing.
  if (channel->Clip()) channel->Stop();
  channel->SetClip(clip);
  // Looping is switched on for each new clip, which undoes an earlier SetBGMLoopChange. The
  // overload without arguments leaves the loop setting as it is.
  channel->SetLoop(true);
  channel->Play();
}

void SoundManager::PlayBGM() {
  engine::AudioSource* channel = m_AudioSourceForBGM.Get();
  if (channel && channel->Clip()) channel->Play();
}

void SoundManager::CheckPlayBGM(kSOUND key) {
  engine::AudioSource* channel = m_AudioSourceForBGM.Get();
  const std::string name = KeyName(key);
  // Comparing names instead of clips answers the question without loading anything. A channel that
  // holds the right clip but is not playing falls through and is started by PlayBGM.
  if (channel && channel->IsPlaying() && channel->Clip() && channel->Clip()->Name() == name) {
    return;
  }
  PlayBGM(name);
}

void SoundManager::CheckPlayBGM(kBUNDLE bundle, const std::string& name) {
  if (name.empty()) return;
  engine::AudioSource* channel = m_AudioSourceForBGM.Get();
  if (channel && channel->IsPlaying() && channel->Clip() && channel->Clip()->Name() == name) {
    return;
  }
  PlayBGM(bundle, name);
}

void SoundManager::StopBGM() {
  engine::AudioSource* channel = m_AudioSourceForBGM.Get();
  if (!channel || !channel->IsPlaying()) return;
  channel->Stop();
  // Dropping the clip makes a later PlayBGM() without arguments do nothing until new music has
  // been chosen.
  channel->SetClip(nullptr);
}

void SoundManager::PauseBGM() {
  if (engine::AudioSource* channel = m_AudioSourceForBGM.Get()) channel->Pause();
}

void SoundManager::ResumeBGM() {
  if (engine::AudioSource* channel = m_AudioSourceForBGM.Get()) channel->UnPause();
}

void SoundManager::SetBGMVolume(float volume) {
  if (engine::AudioSource* channel = m_AudioSourceForBGM.Get()) channel->SetVolume(volume);
  // Kept even when there is no channel, so GetBGMVolume returns the last value requested, not one
  // read from the channel.
  m_BGMVolume = volume;
}

void SoundManager::SetBGMLoopChange() {
  if (engine::AudioSource* channel = m_AudioSourceForBGM.Get()) {
    channel->SetLoop(!channel->Loop());
  }
}

void SoundManager::PlayEffect(kBUNDLE bundle, kSOUND key, float volume) {
  PlayEffect(BundleName(bundle), KeyName(key), volume);
}

void SoundManager::PlayEffect(kBUNDLE bundle, const std::string& key, float volume) {
  PlayEffect(BundleName(bundle), key, volume);
}

void SoundManager::PlayEffect(const std::string& bundleName, const std::string& key, float volume) {
  // Mute is tested before the lookup, so a muted effect costs no load and leaves no cache entry.
  if (key.empty() || IsEffectMuted()) return;
  PlayEffect(BundleClip(m_DicOfEffect, bundleName, m_EffectRootPath, key, kEFFECT_EXTENSION),
             volume);
}

void SoundManager::PlayEffect(kSOUND key, float volume) {
  PlayEffect(KeyName(key), volume);
}

void SoundManager::PlayEffect(const std::string& key, float volume) {
  if (key.empty() || IsEffectMuted()) return;
  PlayEffect(ResourceClip(m_DicOfEffect, m_EffectRootPath, key), volume);
}

void SoundManager::PlayEffect(const Clip& clip, float volume) {
  engine::AudioSource* channel = m_AudioSourceForEffect.Get();
  // IsEffectMuted is also the null check for the channel: it returns true without one, so the
  // lines below can use the pointer directly.
  if (!clip || IsEffectMuted()) return;
  // A volume of 1 means "leave the channel as it is": after a call with 0.5, a call with 1 still
  // plays at 0.5.
  if (volume != 1) channel->SetVolume(volume);
  // PlayOneShot is given the clip itself; storing it on the channel as well is what lets
  // ResumeEffect see that there is something to resume.
  channel->SetClip(clip);
  channel->PlayOneShot(clip);
}

void SoundManager::StopEffect() {
  if (engine::AudioSource* channel = m_AudioSourceForEffect.Get()) channel->Stop();
}

void SoundManager::PauseEffect() {
  engine::AudioSource* channel = m_AudioSourceForEffect.Get();
  if (!channel) return;
  if (channel->IsPlaying()) {
    channel->Pause();
  } else {
    // With nothing playing, the clip is dropped so that the matching ResumeEffect finds none and
    // does nothing.
    channel->SetClip(nullptr);
  }
}

void SoundManager::ResumeEffect() {
  engine::AudioSource* channel = m_AudioSourceForEffect.Get();
  if (channel && channel->Clip()) channel->UnPause();
}

void SoundManager::SetEffectVolume(float volume) {
  if (engine::AudioSource* channel = m_AudioSourceForEffect.Get()) channel->SetVolume(volume);
}

float SoundManager::GetEffectVolume() const {
  engine::AudioSource* channel = m_AudioSourceForEffect.Get();
  // Zero without a channel agrees with IsEffectMuted, which treats that case as muted.
  return channel ? channel->Volume() : 0;
}

void SoundManager::SetBGMPitch(float pitch) {
  if (engine::AudioSource* channel = m_AudioSourceForBGM.Get()) channel->SetPitch(pitch);
}

void SoundManager::SetEffectPitch(float pitch) {
  if (engine::AudioSource* channel = m_AudioSourceForEffect.Get()) channel->SetPitch(pitch);
}

void SoundManager::ResetPitch() {
  SetBGMPitch(1);
  SetEffectPitch(1);
}

void SoundManager::Clear() {
  // Unlike StopBGM, this leaves the clip on the channel, so PlayBGM() can still start it although
  // the cache no longer holds it.
  if (engine::AudioSource* channel = m_AudioSourceForBGM.Get()) channel->Stop();
  StopEffect();
  m_DicOfBGM.clear();
  m_DicOfEffect.clear();
}

void SoundManager::DisposeObject() {
  m_DicOfBGM.clear();
  m_DicOfEffect.clear();
  // The base class part comes last, so no member is touched after it has run.
  SingletonGameObject<SoundManager>::DisposeObject();
}

// Looks the key up and calls load only when it is absent. A null result is stored too, so a
// missing file is tried once and then answered with null until the cache is emptied. The key alone
// identifies an entry; root path and bundle are not part of it.
SoundManager::Clip SoundManager::Cached(Cache& cache, const std::string& key, const Loader& load) {
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  Clip clip = load();
  cache.emplace(key, clip);
  return clip;
}

SoundManager::Clip SoundManager::ResourceClip(Cache& cache, const std::string& root,
                                              const std::string& key) {
  return Cached(cache, key, [&] {
    // Resources may have been replaced since the last miss; misses are few (cached).
    RegisterAudioClipLoader(engine::Resources::Shared());
    return ResourceManager::Instance()->LoadResource<engine::AudioClip>(root + key);
  });
}

SoundManager::Clip SoundManager::BundleClip(Cache& cache, const std::string& bundleName,
                                            const std::string& root, const std::string& key,
                                            const char* extension) {
  return Cached(cache, key, [&] {
    // Registered on each miss for the same reason as in ResourceClip: the shared resources may be
    // a different set by now.
    RegisterAudioClipLoader(engine::Resources::Shared());
    return ResourceManager::Instance()->LoadBundle<engine::AudioClip>(bundleName, root + key,
                                                                      extension);
  });
}

// No channel counts as muted: there is nowhere to play, so nothing is loaded either.
bool SoundManager::IsEffectMuted() const {
  engine::AudioSource* channel = m_AudioSourceForEffect.Get();
  return !channel || channel->Volume() == 0;
}

std::string SoundManager::BundleName(kBUNDLE bundle) {
  return std::string(engine::EnumName(bundle));
}

}  // namespace Quillmark
