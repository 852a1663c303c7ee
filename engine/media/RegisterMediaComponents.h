#pragma once

namespace engine {

// Adds Animation, AudioSource, ParticleSystem and VideoPlayer to the component registry
// under their type names, and the media loaders to Resources::Shared() (their template
// fields name clips by resource path). Called at start-up and by tests; calling it
// again is harmless.
void RegisterMediaComponents();

}  // namespace engine
