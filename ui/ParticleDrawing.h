#pragma once

namespace engine {
class DrawList;
class ParticleSystem;
}  // namespace engine

namespace ui {

struct ScreenMapping;

// Pushes one quad per live particle of an active, enabled system: centred on the
// particle, `size` wide (the sprite's aspect kept), turned by its rotation, in its
// colour times the alpha inherited from the widgets and panels above. The quads sit
// in the draw order of the object's panel at the depth of the object's
// UIParticleRenderer, and are clipped by the panels' clip regions.
void SubmitParticles(const engine::ParticleSystem& system, engine::DrawList& list,
                     const ScreenMapping& mapping);

}  // namespace ui
