/*
 * Registers one decoding function per media type, each turning an entry's bytes into a clip;
 * animation and audio decoding may yield null.
 */
#include "engine/media/MediaLoaders.h"

#include "engine/core/Log.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/AudioClip.h"
#include "engine/media/ClipName.h"
#include "engine/media/VideoClip.h"
#include "engine/resources/Resources.h"

namespace engine {

void RegisterMediaLoaders(Resources& resources) {
  resources.RegisterLoader<AnimationClip>(
      AssetKind::Text, [](std::span<const uint8_t> bytes, std::string_view entry) {
        std::string error;
        auto clip = AnimationClip::FromBytes(bytes, ClipNameOf(std::string(entry)), &error);
        // Logs the full entry, since the base name alone could fit several files.
        if (!clip) Log::Warning("animation clip " + std::string(entry) + ": " + error);
        return clip;
      });
  resources.RegisterLoader<AudioClip>(
      AssetKind::Audio, [](std::span<const uint8_t> bytes, std::string_view entry) {
        // FromBytes logs a failed decode itself.
        return AudioClip::FromBytes(bytes, ClipNameOf(std::string(entry)));
      });
  resources.RegisterLoader<VideoClip>(
      AssetKind::Any, [](std::span<const uint8_t> bytes, std::string_view entry) {
        // The bytes are copied because a span does not own them; nothing is decoded or checked at
        // this point.
        return std::make_shared<VideoClip>(ClipNameOf(std::string(entry)),
                                           std::vector<uint8_t>(bytes.begin(), bytes.end()));
      });
}

}  // namespace engine
