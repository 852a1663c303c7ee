#pragma once

#include <memory>
#include <optional>

#include "engine/render/DrawList.h"

namespace ui {

class UIPanel;
struct ScreenMapping;

// The mask of the nearest panel (from `panel` up) that fades its edges: a soft clip
// with softness, or a texture mask with its picture. None when no panel masks.
std::optional<engine::ClipMask> ScreenMask(const UIPanel* panel, const ScreenMapping& mapping);

// Alpha 1 inside, falling to 0 over `softness` pixels at each edge. Recent masks are
// kept, so a still panel builds its mask once.
std::shared_ptr<engine::Texture> SoftEdgeMask(int width, int height, engine::Vec2 softness);

}  // namespace ui
