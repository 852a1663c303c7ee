/*
 * Each frame, every touch that ended is converted from device pixels to the 720 by 1280 canvas and
 * tested against the row's rectangles, and a hit is passed to OnSelected with the rectangle's
 * INDEX.
 */
#include "story/layers/UIBaseInference.h"

#include "engine/core/Scene.h"
#include "engine/device/Device.h"

namespace Quillmark {
namespace {

// The design canvas that rectangles are measured on.
constexpr engine::Vec2 kGAME_SCREEN_SIZE{720, 1280};

}  // namespace

void UIBaseInference::UpdateUI(const std::string& /*imageName*/,
                               std::vector<VNInferenceData> list) {
  m_List = std::move(list);
  m_IsEnableDirection = true;
  Show();
}

void UIBaseInference::DisposeObject() {
  m_List.clear();
  SLayer::DisposeObject();
}

engine::Vec2 UIBaseInference::ToGameScreen(engine::Vec2 devicePoint, engine::Vec2 deviceSize,
                                           engine::Vec2 gameSize) {
  // The y axis is flipped before scaling: on a 1440 by 2560 device the point (720, 640) becomes
  // (360, 960).
  return {devicePoint.x * gameSize.x / deviceSize.x,
          (deviceSize.y - devicePoint.y) * gameSize.y / deviceSize.y};
}

std::optional<int32_t> UIBaseInference::FindRectangle(const std::vector<VNInferenceData>& list,
                                                      engine::Vec2 point) {
  for (const VNInferenceData& r : list) {
    // The left and top edges belong to a rectangle, the right and bottom edges do not: X 100 with
    // WIDTH 50 holds 100 up to just below 150, so neighbours that share an edge never both match.
    const bool insideX = static_cast<float>(r.X) <= point.x && point.x < r.X + r.WIDTH;
    const bool insideY = static_cast<float>(r.Y) <= point.y && point.y < r.Y + r.HEIGHT;
    if (insideX && insideY) return r.INDEX;
  }
  return std::nullopt;
}

void UIBaseInference::Update() {
  const engine::Vec2 deviceSize{static_cast<float>(engine::Device::ScreenWidth()),
                                static_cast<float>(engine::Device::ScreenHeight())};
  for (const engine::Touch& touch : GetScene().GetInput().Touches()) {
    if (touch.phase != engine::TouchPhase::Ended) continue;
    const engine::Vec2 point = ToGameScreen(touch.position, deviceSize, kGAME_SCREEN_SIZE);
    if (std::optional<int32_t> index = FindRectangle(m_List, point)) OnSelected(*index);
  }
}

}  // namespace Quillmark
