#pragma once

namespace engine {
class DrawList;
class Scene;
}  // namespace engine

namespace ui {

// The widget toolkit's draw source: every active, enabled widget and particle system of the scene,
// in tree order, mapped through the input camera (UICamera::Main) (or a default 720 x 1280 view
// centred on the origin when there is none). Pass it to SdlHost::AddDrawSource.
void SubmitWidgets(engine::Scene& scene, engine::DrawList& list);

}  // namespace ui
