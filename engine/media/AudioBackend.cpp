/*
 * Keeps the process's back-end in a function-local static, built on first use; setting null
 * installs a new recorder, so Current has an object to return.
 */
#include "engine/media/AudioBackend.h"

#include "engine/media/RecordingAudioBackend.h"

namespace engine {
namespace {

std::shared_ptr<AudioBackend>& Slot() {
  static std::shared_ptr<AudioBackend> backend = std::make_shared<RecordingAudioBackend>();
  return backend;
}

}  // namespace

AudioBackend& AudioBackend::Current() {
  return *Slot();
}

void AudioBackend::SetCurrent(std::shared_ptr<AudioBackend> backend) {
  Slot() = backend ? std::move(backend) : std::make_shared<RecordingAudioBackend>();
}

}  // namespace engine
