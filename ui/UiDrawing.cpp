/*
 * Walks the scene's object tree depth first and submits widgets and particle systems, all through
 * one ScreenMapping fixed at the start of the call.
 */
#include "ui/UiDrawing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/media/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "ui/ParticleDrawing.h"
#include "ui/UICamera.h"
#include "ui/UIWidget.h"

namespace ui {
namespace {

void SubmitTree(engine::GameObject& object, engine::DrawList& list, const ScreenMapping& mapping) {
  // Returning here skips the whole subtree, which is why testing the object's own flag is enough:
  // children are reached only through active parents.
  if (!object.ActiveSelf()) return;
  for (UIWidget* widget : object.GetComponents<UIWidget>()) widget->Submit(list, mapping);
  for (auto* system : object.GetComponents<engine::ParticleSystem>())
    SubmitParticles(*system, list, mapping);
  for (const auto& child : object.Children()) SubmitTree(*child, list, mapping);
}

}  // namespace

void SubmitWidgets(engine::Scene& scene, engine::DrawList& list) {
  const UICamera* camera = UICamera::Main(scene);
  const ScreenMapping mapping = camera ? camera->Mapping() : ScreenMapping{};
  for (const auto& root : scene.Roots()) SubmitTree(*root, list, mapping);
}

}  // namespace ui
