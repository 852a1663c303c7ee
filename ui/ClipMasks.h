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

// The mask over `rect`: alpha 1 inside, falling to 0 over `softness` pixels at each edge.
// Its picture holds the edge ramps and one stretched middle texel, not the whole rectangle.
// Recent pictures are kept, so a still panel builds its mask once.
engine::ClipMask SoftEdgeMask(const engine::ScreenRect& rect, engine::Vec2 softness);

}  // namespace ui
