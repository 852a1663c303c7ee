/*
 * Registers one decoder for audio assets, which builds a clip from the raw bytes and names it
 * after the entry they came from.
 */
#include "framework/sound/AudioClipLoader.h"

#include "engine/media/AudioClip.h"
#include "engine/media/ClipName.h"

namespace Quillmark {

void RegisterAudioClipLoader(engine::Resources& resources) {
  resources.RegisterLoader<engine::AudioClip>(
      engine::AssetKind::Audio, [](std::span<const uint8_t> bytes, std::string_view entry) {
        return engine::AudioClip::FromBytes(bytes, engine::ClipNameOf(std::string(entry)));
      });
}

}  // namespace Quillmark
