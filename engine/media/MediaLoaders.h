#pragma once

namespace engine {

class Resources;

// Teaches a Resources to decode AnimationClip (JSON text), AudioClip (ogg, wav; on the
// current audio back-end) and VideoClip entries, each named by its entry's base name.
// RegisterMediaComponents does this for Resources::Shared(); a Resources made later
// (SetShared, tests) needs its own call.
void RegisterMediaLoaders(Resources& resources);

}  // namespace engine
