#include "story/choice/UIBaseSelect.h"

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"

namespace Quillmark {
namespace {

constexpr int kPOOL_SIZE = 3;

}  // namespace

void UIBaseSelect::VisitFields(engine::FieldVisitor& v) {
  UIBaseVNLayer::VisitFields(v);
  v.Field("kSTART_POSITION_X", kSTART_POSITION_X);
  v.Field("kSTART_POSITION_Y", kSTART_POSITION_Y);
  v.Field("kCELL_WIDTH", kCELL_WIDTH);
  v.Field("kCELL_HEIGHT", kCELL_HEIGHT);
  v.Field("m_SelectPrefab", m_SelectPrefab);
}

// The pool outlives the layer that made it, and its template dies with that layer: each
// new layer rebuilds the pool from its own template, so the pool can always grow.
void UIBaseSelect::Initialization() {
  UIBaseVNLayer::Initialization();
  if (engine::GameObject* prefab = m_SelectPrefab.Get()) {
    PoolManager::Instance()->Clear<UIBaseSelectSlot>();
    PoolManager::Instance()->Create<UIBaseSelectSlot>(prefab, kPOOL_SIZE);
  }
}

// Buttons in use go back to the pool before the layer (their parent) is destroyed.
void UIBaseSelect::DisposeObject() {
  ReleaseSlots(m_List);
  UIBaseVNLayer::DisposeObject();
}

UIBaseSelectSlot* UIBaseSelect::TakeSlot(const VNSelectData& option, engine::Vec3 position) {
  UIBaseSelectSlot* slot = PoolManager::Instance()->Pop<UIBaseSelectSlot>(&CacheTransform());
  if (!slot) return nullptr;
  slot->UpdateUI(option);
  slot->CacheTransform().localPosition = position;
  return slot;
}

void UIBaseSelect::ReleaseSlots(std::vector<engine::Ref<UIBaseSelectSlot>>& slots) {
  std::vector<engine::Ref<UIBaseSelectSlot>> released = std::move(slots);
  slots.clear();
  for (const engine::Ref<UIBaseSelectSlot>& slot : released) {
    if (slot) slot->DisposeObject();
  }
}

void UIBaseSelect::UpdateUI(std::vector<VNSelectData> options, float timeLimit) {
  SetEnableDirection(true);
  for (size_t i = 0; i < options.size(); ++i) {
    const float step = static_cast<float>(i);
    const engine::Vec3 position{kSTART_POSITION_X + kCELL_WIDTH * step,
                                kSTART_POSITION_Y - kCELL_HEIGHT * step, 0};
    if (UIBaseSelectSlot* slot = TakeSlot(options[i], position)) m_List.push_back(slot);
  }
  ShowTimeLimit(timeLimit);
  Show();
}

void UIBaseSelect::Hide() {
  ReleaseSlots(m_List);
  UIBaseVNLayer::Hide();
}

}  // namespace Quillmark
