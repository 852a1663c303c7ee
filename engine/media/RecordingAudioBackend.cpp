/*
 * Imitates a sound device by bookkeeping alone. Decode wraps the name in a sound, Start turns that
 * into a voice entry, and the later calls change the entry's fields. Entries are never removed, so
 * an id is the entry's position plus one and stays valid after the voice has ended. Time does not
 * pass here: a voice ends through Stop, Finish or the start of new music.
 */
#include "engine/media/RecordingAudioBackend.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// Its private type also serves as the mark by which Start recognises its own sounds.
class RecordedSound final : public SoundData {
 public:
  explicit RecordedSound(std::string name) : m_Name(std::move(name)) {}
  double Length() const override { return 0; }
  const std::string& Name() const { return m_Name; }

 private:
  std::string m_Name;
};

bool StartsWith(std::span<const uint8_t> bytes, size_t offset, std::string_view text) {
  // The size is checked first, so data shorter than the header gives false and is not read past
  // its end.
  return bytes.size() >= offset + text.size() &&
         std::equal(text.begin(), text.end(), bytes.begin() + offset,
                    [](char c, uint8_t b) { return static_cast<uint8_t>(c) == b; });
}

std::string Number(float value) {
  // to_string writes six decimals: 0.5 becomes "0.500000" and is cut to "0.5", while 10 becomes
  // "10." and then "10". The point stops the trimming before it reaches the zeros of the whole
  // number.
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::shared_ptr<SoundData> RecordingAudioBackend::Decode(std::span<const uint8_t> bytes,
                                                         const std::string& name) {
  // In a RIFF file the four bytes between the two tags hold a size, so they are not compared.
  const bool wav = StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE");
  const bool ogg = StartsWith(bytes, 0, "OggS");
  Record("Decode " + name + (wav || ogg ? "" : " failed"));
  if (!wav && !ogg) return nullptr;
  return std::make_shared<RecordedSound>(name);
}

VoiceId RecordingAudioBackend::Start(const std::shared_ptr<SoundData>& sound, AudioBus bus,
                                     float volume, float pitch, bool loop) {
  // The cast gives null both for no sound and for another back-end's sound; neither leaves a line
  // in the record.
  auto* recorded = dynamic_cast<const RecordedSound*>(sound.get());
  if (!recorded) return 0;
  Voice voice{m_Voices.size() + 1, recorded->Name(), bus, volume, pitch, loop};
  if (bus == AudioBus::Music) {
    // Runs before the new voice is added, which would otherwise be ended too.
    for (Voice& other : m_Voices) {
      if (other.bus == AudioBus::Music) other.alive = false;
    }
  }
  m_Voices.push_back(voice);
  Record("Start " + voice.sound + " " + (bus == AudioBus::Music ? "Music" : "Effects") +
         " volume=" + Number(volume) + " pitch=" + Number(pitch) + " loop=" + (loop ? "1" : "0"));
  return voice.id;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
  Record("Stop " + std::to_string(voice));
  // The call is recorded even when the id names no voice.
  if (Voice* v = Mutable(voice)) v->alive = false;
}

void RecordingAudioBackend::Pause(VoiceId voice) {
  Record("Pause " + std::to_string(voice));
  if (Voice* v = Mutable(voice)) v->paused = true;
}

void RecordingAudioBackend::Resume(VoiceId voice) {
  Record("Resume " + std::to_string(voice));
  if (Voice* v = Mutable(voice)) v->paused = false;
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
  Record("SetVolume " + std::to_string(voice) + " " + Number(volume));
  if (Voice* v = Mutable(voice)) v->volume = volume;
}

void RecordingAudioBackend::SetPitch(VoiceId voice, float pitch) {
  Record("SetPitch " + std::to_string(voice) + " " + Number(pitch));
  if (Voice* v = Mutable(voice)) v->pitch = pitch;
}

void RecordingAudioBackend::SetLoop(VoiceId voice, bool loop) {
  Record("SetLoop " + std::to_string(voice) + (loop ? " 1" : " 0"));
  if (Voice* v = Mutable(voice)) v->loop = loop;
}

bool RecordingAudioBackend::IsAlive(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && v->alive;
}

void RecordingAudioBackend::Finish(VoiceId voice) {
  Voice* v = Mutable(voice);
  // An ended voice stays as it is; a paused one can still finish.
  if (!v || !v->alive) return;
  if (v->loop) {
    ++v->loopsCompleted;
  } else {
    v->alive = false;
  }
}

void RecordingAudioBackend::FinishAll() {
  // Finish changes fields but not the vector's size, so the loop stays valid.
  for (const Voice& v : m_Voices) Finish(v.id);
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) const {
  // The pointer holds only until the next Start, whose push_back may move the entries. Id 0 gives
  // null.
  return voice >= 1 && voice <= m_Voices.size() ? &m_Voices[voice - 1] : nullptr;
}

RecordingAudioBackend::Voice* RecordingAudioBackend::Mutable(VoiceId voice) {
  // Casting const away is allowed because this method is not const, so the entries are not either.
  return const_cast<Voice*>(Find(voice));
}

std::vector<const RecordingAudioBackend::Voice*> RecordingAudioBackend::Alive() const {
  std::vector<const Voice*> alive;
  for (const Voice& v : m_Voices) {
    if (v.alive) alive.push_back(&v);
  }
  return alive;
}

}  // namespace engine
