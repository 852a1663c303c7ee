#pragma once

#include "engine/core/Math.h"
#include "framework/fit/FixedPosition.h"
#include "framework/fit/ScreenFit.h"

// Where a tutorial step's target and arrow stand. Step positions are design units from the
// canvas centre; a fixed-position type moves them with the edge a taller screen opened up,
// in design units, before anything is turned into device pixels.
struct TutorialScreen {
  engine::Vec2 gameSize{720, 1280};
  engine::Vec2 deviceSize{720, 1280};
  Quillmark::ScreenFit fit;
};

// The position moved as the type says: Top adds FixPixel, Bottom subtracts it, the half
// types half of it; the others leave it.
engine::Vec3 GetFixedPosition(engine::Vec3 position, Quillmark::FixedPosition::kTYPE type,
                              engine::Vec2 fixPixel);
// The device pixel (origin bottom-left) of a step's design position.
engine::Vec2 DevicePoint(const TutorialScreen& screen, engine::Vec2 designPosition);
