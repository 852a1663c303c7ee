#pragma once

namespace engine {

class Resources;

// Lets a resource set decode PNG entries: resources.Load<engine::Texture>(path).
void RegisterTextureLoader(Resources& resources);

}  // namespace engine
