/*
 * Plays decoded sounds through SDL_mixer and hands out a numeric id for each start. Decode turns
 * file bytes into a MixerSound, Start puts it on the music stream or a free effect channel and
 * records it in m_Voices, and the control calls look the id up there. Ended voices are found by
 * polling: IsAlive asks the mixer, and ForgetEnded drops dead records at the next Start.
 */
#include "engine/media/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// The open mixer; closed when the back-end and every sound it decoded are gone.
struct SdlAudioBackend::Device {
  // Undoes Open in reverse: playback halts before the mixer closes, and SDL's audio subsystem goes
  // last because the mixer runs on it.
  ~Device() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

namespace {

// Clamps, then rounds to the nearest mixer step: with MIX_MAX_VOLUME at 128, 0.7 gives 89.6 + 0.5,
// cut to 90, and 1.5 gives 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// The file's bytes (the music stream reads them while it plays), the decoded effect,
// and the music stream made on first use as music.
class MixerSound final : public SoundData {
 public:
  MixerSound(std::shared_ptr<SdlAudioBackend::Device> device, std::vector<uint8_t> bytes,
             Mix_Chunk* chunk)
      : m_Device(std::move(device)), m_Bytes(std::move(bytes)), m_Chunk(chunk) {}
  // The music stream reads through the reader, and the reader from m_Bytes, so they go in that
  // order. m_Device is declared first and so released last, which keeps the mixer open for these
  // calls.
  ~MixerSound() override {
    if (m_Music) Mix_FreeMusic(m_Music);
    if (m_MusicReader) SDL_RWclose(m_MusicReader);
    Mix_FreeChunk(m_Chunk);  // halts the channels that still play it
  }

  // Divides the decoded size by the output's byte rate, as the mixer converts effects to its own
  // format on loading. 16-bit stereo at 44100 Hz takes 4 * 44100 = 176400 bytes a second, so
  // 352800 bytes last 2 s. Gives 0 when no mixer is open.
  double Length() const override {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency == 0) return 0;
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<double>(m_Chunk->alen) / (bytesPerFrame * frequency);
  }

  Mix_Chunk* Chunk() const { return m_Chunk; }
  Mix_Music* Music() {
    // A failed load leaves the reader set, so later calls return null without parsing the bytes
    // again.
    if (!m_Music && !m_MusicReader) {
      m_MusicReader = SDL_RWFromConstMem(m_Bytes.data(), static_cast<int>(m_Bytes.size()));
      m_Music = Mix_LoadMUS_RW(m_MusicReader, 0);
    }
    return m_Music;
  }

 private:
  std::shared_ptr<SdlAudioBackend::Device> m_Device;
  std::vector<uint8_t> m_Bytes;
  Mix_Chunk* m_Chunk;
  Mix_Music* m_Music = nullptr;
  SDL_RWops* m_MusicReader = nullptr;  // read by the music stream while it plays
};

}  // namespace

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open(int effectChannels, std::string* error) {
  auto fail = [error](const std::string& what) -> std::shared_ptr<SdlAudioBackend> {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("audio device");
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail("mixer");
  }
  Mix_AllocateChannels(effectChannels);
  return std::shared_ptr<SdlAudioBackend>(new SdlAudioBackend(std::make_shared<Device>()));
}

// Halts playback here because sounds held elsewhere can keep the Device, and so the mixer, open
// after the back-end is gone.
SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

std::shared_ptr<SoundData> SdlAudioBackend::Decode(std::span<const uint8_t> bytes,
                                                   const std::string& name) {
  // The sound needs bytes of its own, since its music stream may read them long after this call.
  std::vector<uint8_t> copy(bytes.begin(), bytes.end());
  // The mixer does not free the reader on every failure path, so it stays ours.
  SDL_RWops* rw = SDL_RWFromConstMem(copy.data(), static_cast<int>(copy.size()));
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  if (!chunk) {
    Log::Warning("audio: " + name + ": " + Mix_GetError());
    return nullptr;
  }
  return std::make_shared<MixerSound>(m_Device, std::move(copy), chunk);
}

VoiceId SdlAudioBackend::Start(const std::shared_ptr<SoundData>& sound, AudioBus bus, float volume,
                               float /*pitch: not heard*/, bool loop) {
  // Turns away null and other SoundData types, which makes the static_casts in StartEffect and
  // StartMusic valid. 0 means no voice, as ids count from 1.
  if (!dynamic_cast<MixerSound*>(sound.get())) return 0;
  // Must come before the start: once a channel is reused, IsAlive would take its ended voice for a
  // live one.
  ForgetEnded();
  return bus == AudioBus::Music ? StartMusic(sound, volume, loop)
                                : StartEffect(sound, volume, loop);
}

VoiceId SdlAudioBackend::StartEffect(const std::shared_ptr<SoundData>& sound, float volume,
                                     bool loop) {
  auto* mixer = static_cast<MixerSound*>(sound.get());
  const int channel = Mix_PlayChannel(-1, mixer->Chunk(), loop ? -1 : 0);
  if (channel < 0) {
    Log::Warning(std::string("audio: no free effect channel: ") + Mix_GetError());
    return 0;
  }
  Mix_Volume(channel, MixerVolume(volume));
  const VoiceId id = m_NextVoice++;
  // The channel's old sound can end after ForgetEnded has run, leaving its record behind; it is
  // dropped so that two ids do not share a channel.
  if (auto previous = m_ChannelVoice.find(channel); previous != m_ChannelVoice.end()) {
    m_Voices.erase(previous->second);
  }
  m_ChannelVoice[channel] = id;
  m_Voices[id] = {AudioBus::Effects, channel, sound};
  return id;
}

VoiceId SdlAudioBackend::StartMusic(const std::shared_ptr<SoundData>& sound, float volume,
                                    bool loop) {
  Mix_Music* music = static_cast<MixerSound*>(sound.get())->Music();
  if (!music) {
    Log::Warning(std::string("audio: not playable as music: ") + Mix_GetError());
    return 0;
  }
  // The single music stream means a new piece replaces the old. Erasing id 0, or one already
  // forgotten, does nothing.
  m_Voices.erase(m_MusicVoice);
  Mix_VolumeMusic(MixerVolume(volume));
  if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
    Log::Warning(std::string("audio: music: ") + Mix_GetError());
    m_MusicVoice = 0;
    return 0;
  }
  m_MusicVoice = m_NextVoice++;
  m_Voices[m_MusicVoice] = {AudioBus::Music, -1, sound};
  return m_MusicVoice;
}

const SdlAudioBackend::Voice* SdlAudioBackend::Find(VoiceId voice) const {
  auto it = m_Voices.find(voice);
  return it == m_Voices.end() ? nullptr : &it->second;
}

// A paused voice still counts as alive, so Resume can reach it. Music also needs the id to match,
// since the mixer only tells that some music plays.
bool SdlAudioBackend::IsAlive(VoiceId voice) const {
  const Voice* v = Find(voice);
  if (!v) return false;
  if (v->bus == AudioBus::Music) return voice == m_MusicVoice && Mix_PlayingMusic();
  return Mix_Playing(v->channel) != 0;
}

void SdlAudioBackend::ForgetEnded() {
  for (auto it = m_Voices.begin(); it != m_Voices.end();) {
    if (IsAlive(it->first)) {
      ++it;
      continue;
    }
    if (it->second.bus == AudioBus::Effects) m_ChannelVoice.erase(it->second.channel);
    it = m_Voices.erase(it);
  }
}

// The record, and the sound it holds, stays until a later Start calls ForgetEnded. at() cannot
// throw because IsAlive has just found the id.
void SdlAudioBackend::Stop(VoiceId voice) {
  if (!IsAlive(voice)) return;
  const Voice& v = m_Voices.at(voice);
  if (v.bus == AudioBus::Music) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(v.channel);
  }
}

void SdlAudioBackend::Pause(VoiceId voice) {
  if (!IsAlive(voice)) return;
  const Voice& v = m_Voices.at(voice);
  if (v.bus == AudioBus::Music) {
    Mix_PauseMusic();
  } else {
    Mix_Pause(v.channel);
  }
}

void SdlAudioBackend::Resume(VoiceId voice) {
  if (!IsAlive(voice)) return;
  const Voice& v = m_Voices.at(voice);
  if (v.bus == AudioBus::Music) {
    Mix_ResumeMusic();
  } else {
    Mix_Resume(v.channel);
  }
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (!IsAlive(voice)) return;
  const Voice& v = m_Voices.at(voice);
  if (v.bus == AudioBus::Music) {
    Mix_VolumeMusic(MixerVolume(volume));
  } else {
    Mix_Volume(v.channel, MixerVolume(volume));
  }
}

// Neither can change on a sounding mixer voice (see the class comment).
void SdlAudioBackend::SetPitch(VoiceId, float) {}
void SdlAudioBackend::SetLoop(VoiceId, bool) {}

}  // namespace engine
