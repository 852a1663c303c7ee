#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// Registers every component type the game's templates and scene name.
void RegisterGameComponents();

// The one scene as the start-up expects it: the UI root with its cameras, the two tagged
// audio channels, and last the start-up object, whose creation starts the game.
// Returns the start-up object.
engine::GameObject* BuildStartupScene(engine::Scene& scene);
