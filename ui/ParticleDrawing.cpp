/*
 * Turns the live particles of a system into quads on a draw list. What the particles share (draw
 * key, texture, uvs, inherited alpha, axes and clip) is found once per call, and then each
 * particle is turned in local space, carried to the world and mapped to the screen. A system that
 * is inactive, empty or fully transparent submits nothing.
 */
#include "ui/ParticleDrawing.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "ui/UIPanel.h"
#include "ui/UIParticleRenderer.h"
#include "ui/UIWidget.h"

namespace ui {
namespace {

// The system's local-to-world map, found once per system instead of once per corner.
struct LocalToWorld {
  engine::Vec2 origin, xAxis, yAxis;

  // Samples the transform at the origin and one unit along each axis, which is enough for an
  // affine map. With origin (10, 0) and xAxis (2, 0), the point (3, 0) goes to (16, 0).
  explicit LocalToWorld(const engine::Transform& t)
      : origin(t.TransformPoint({0, 0})),
        xAxis(t.TransformPoint({1, 0}) - origin),
        yAxis(t.TransformPoint({0, 1}) - origin) {}
  engine::Vec2 Apply(engine::Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
};

// What every particle of one system shares.
struct ParticleLook {
  engine::DrawKey key;
  std::shared_ptr<engine::Texture> texture;  // none: plain quads
  engine::Vec2 uvs[4] = {};
  float aspect = 1;  // height over width
  float alpha = 1;
};

// A panel on the object itself answers first; the inherited widget alpha is asked for only when
// there is none.
float AlphaAbove(const engine::GameObject& object) {
  if (const auto* panel = object.GetComponent<UIPanel>()) return panel->FinalAlpha();
  return UIWidget::InheritedAlpha(object);
}

ParticleLook LookOf(const engine::ParticleSystem& system) {
  const engine::GameObject& object = system.gameObject();
  const UIPanel* panel = UIPanel::Find(object);
  const auto* renderer = object.GetComponent<UIParticleRenderer>();
  ParticleLook look;
  // Key and alpha are set before the sprite lookup, so they also hold for plain quads.
  look.key = {panel ? panel->Depth() : 0, renderer ? renderer->Depth() : 0};
  look.alpha = AlphaAbove(object);
  const UIAtlas* atlas = renderer ? renderer->Atlas().get() : nullptr;
  const UIAtlas::Sprite* sprite = atlas ? atlas->Find(system.sprite) : nullptr;
  // Without a usable sprite the defaults stay: no texture and aspect 1, which draws squares. The
  // width test also guards the division below.
  if (!sprite || !atlas->Page() || sprite->width <= 0) return look;
  look.texture = atlas->Page();
  const engine::Rect uv = atlas->Uv(*sprite);
  // Same corner order as the offsets in SubmitParticle, with yMin at the top; changing one order
  // without the other would flip or twist the picture.
  look.uvs[0] = {uv.xMin, uv.yMin};
  look.uvs[1] = {uv.xMax, uv.yMin};
  look.uvs[2] = {uv.xMax, uv.yMax};
  look.uvs[3] = {uv.xMin, uv.yMax};
  look.aspect = static_cast<float>(sprite->height) / static_cast<float>(sprite->width);
  return look;
}

void SubmitParticle(const engine::Particle& particle, const ParticleLook& look,
                    const LocalToWorld& world, const ScreenMapping& mapping,
                    const std::optional<engine::ScreenRect>& clip, engine::DrawList& list) {
  engine::Color color = particle.color;
  color.a *= look.alpha;
  if (color.a <= 0 || particle.size <= 0) return;
  // Rotation is in degrees, counter-clockwise as local y runs up: at 90 the offset (-5, 5) becomes
  // (-5, -5).
  const float radians = particle.rotation * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians), sin = std::sin(radians);
  // Size is the full width: size 20 with a 64 by 32 sprite gives half extents 10 and 5.
  const float halfWidth = particle.size / 2, halfHeight = halfWidth * look.aspect;
  // Local y runs up: top-left, top-right, bottom-right, bottom-left.
  const engine::Vec2 offsets[4] = {{-halfWidth, halfHeight},
                                   {halfWidth, halfHeight},
                                   {halfWidth, -halfHeight},
                                   {-halfWidth, -halfHeight}};
  engine::Vec2 corners[4];
  for (int i = 0; i < 4; ++i) {
    const engine::Vec2 turned{offsets[i].x * cos - offsets[i].y * sin,
                              offsets[i].x * sin + offsets[i].y * cos};
    // The offset is turned before the position is added, so the particle spins about its own
    // centre and not the system's origin.
    corners[i] = mapping.ToScreen(world.Apply(particle.position + turned));
  }
  list.SubmitQuad(look.key, look.texture, corners, look.uvs, color, clip);
}

}  // namespace

void SubmitParticles(const engine::ParticleSystem& system, engine::DrawList& list,
                     const ScreenMapping& mapping) {
  if (!system.IsActiveAndEnabled() || system.Particles().empty()) return;
  const ParticleLook look = LookOf(system);
  if (look.alpha <= 0) return;
  const LocalToWorld world(system.transform());
  const std::optional<engine::ScreenRect> clip =
      ScreenClip(UIPanel::Find(system.gameObject()), mapping);
  for (const engine::Particle& particle : system.Particles())
    SubmitParticle(particle, look, world, mapping, clip, list);
}

}  // namespace ui
