#pragma once

#include "engine/core/Math.h"
#include "framework/fit/FixedPosition.h"

// Where a tutorial step's target and arrow stand. Step positions are design pixels from the
// canvas centre; a fixed-position type moves them with the edge a taller screen opened up,
// still in design pixels, so they follow the widgets the fit moved. Only the camera's
// mapping turns them into touch points.

// The position moved as the type says: Top adds FixPixel, Bottom subtracts it, the half
// types half of it; the others leave it.
engine::Vec3 GetFixedPosition(engine::Vec3 position, Quillmark::FixedPosition::kTYPE type,
                              engine::Vec2 fixPixel);
