/*
 * Multiplies a widget's scale, after the start delay, by factors that its type picks from the game
 * manager's ratio. A second run would multiply again, so the component is destroyed after the
 * first.
 */
#include "framework/fit/FixedRatio.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "framework/screens/GameManager.h"

namespace Quillmark {
namespace {

engine::Vec2 ScaleFactors(FixedRatio::kTYPE type, engine::Vec2 ratio) {
  using kTYPE = FixedRatio::kTYPE;
  switch (type) {
    // One factor for both axes keeps the proportions: (1, 1.2) gives (1.2, 1.2).
    case kTYPE::FitToPortrait:
      return {ratio.y, ratio.y};
    case kTYPE::FitToHorizontal:
      return {ratio.x, ratio.x};
    case kTYPE::FitToTablet:
      // Width never grows more than height: (1.3, 1) gives (1, 1).
      return {std::min(ratio.x, ratio.y), ratio.y};
    case kTYPE::FitToRatio:
    default:
      return ratio;
  }
}

}  // namespace

void FixedRatio::VisitFields(engine::FieldVisitor& v) {
  v.Field("kSTART_DELAY", kSTART_DELAY);
  v.Field("m_Type", m_Type);
}

void FixedRatio::Awake() {
  RunAfter(kSTART_DELAY, [this] { UpdateFixedRatio(); });
}

void FixedRatio::UpdateFixedRatio() {
  const engine::Vec2 factors = ScaleFactors(m_Type, GameManager::Instance()->Ratio());
  engine::Vec3& scale = CacheTransform().localScale;
  scale = {scale.x * factors.x, scale.y * factors.y, 0};
  GetScene().Destroy(this);
}

}  // namespace Quillmark
