/*
 * Ties each media component class to a string name in the one registry, then passes the shared
 * Resources to the loader registration, so that VideoPlayer::Awake can load a clip from its path.
 */
#include "engine/media/RegisterMediaComponents.h"

#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaLoaders.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/VideoPlayer.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

void RegisterMediaComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<Animation>("Animation");
  registry.Add<AudioSource>("AudioSource");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<VideoPlayer>("VideoPlayer");
  RegisterMediaLoaders(Resources::Shared());
}

}  // namespace engine
