/*
 * Plays a row of illustration records in pooled slots and reports its end through one callback.
 * UpdateUI hands each record to a slot, then a task polls the slots frame by frame until none is
 * in progress and calls Complete. FinishDirection reaches Complete early by stopping that task and
 * forcing the slots to their end states. m_List keeps its slots between rows, which is what lets
 * TakeSlot reuse a picture by name.
 */
#include "story/illust/UIBaseIllust.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"

namespace Quillmark {

void UIBaseIllust::VisitFields(engine::FieldVisitor& v) {
  UIBaseVNLayer::VisitFields(v);
  v.Field("m_PathOfIllustPrefab", m_PathOfIllustPrefab);
}

// The pool outlives the layer that made it, and its template dies with that layer: each
// new layer rebuilds the pool from its own template.
void UIBaseIllust::Initialization() {
  UIBaseVNLayer::Initialization();
  if (engine::GameObject* prefab = m_PathOfIllustPrefab.Get()) {
    PoolManager::Instance()->Clear<UIBaseIllustSlot>();
    PoolManager::Instance()->Create<UIBaseIllustSlot>(prefab, 1);
  }
}

void UIBaseIllust::DisposeObject() {
  ReleaseSlots();
  UIBaseVNLayer::DisposeObject();
}

void UIBaseIllust::ReleaseSlots() {
  // m_List is emptied before the first slot is disposed, so it never lists a slot that is already
  // back in the pool.
  std::vector<engine::Ref<UIBaseIllustSlot>> released = std::move(m_List);
  m_List.clear();
  for (const engine::Ref<UIBaseIllustSlot>& slot : released) {
    if (slot) slot->DisposeObject();
  }
}

UIBaseIllustSlot* UIBaseIllust::TakeSlot(const std::string& imageName) {
  // Two records of one row with the same picture name share a slot, and the later record replaces
  // the earlier one.
  for (const engine::Ref<UIBaseIllustSlot>& slot : m_List) {
    if (slot && slot->IsSame(imageName)) return slot.Get();
  }
  UIBaseIllustSlot* slot = PoolManager::Instance()->Pop<UIBaseIllustSlot>(&CacheTransform());
  if (slot) m_List.push_back(slot);
  return slot;
}

void UIBaseIllust::UpdateUI(std::vector<VNIllustData>& list, EndCallback endCallback) {
  UpdateEndCallback(std::move(endCallback));
  if (list.empty()) {
    Hide();
    ReleaseSlots();
    return ExecuteEndCallback();
  }
  m_IsEnableDirection = true;
  Show();
  for (const VNIllustData& data : list) {
    if (UIBaseIllustSlot* slot = TakeSlot(data.IMAGE_NAME)) slot->UpdateUI(data);
  }
  StartCompletionCheck();
}

void UIBaseIllust::StartCompletionCheck() {
  StartDirection(WaitForSlots());
}

engine::Task UIBaseIllust::WaitForSlots() {
  auto anyInProgress = [this] {
    return std::any_of(m_List.begin(), m_List.end(),
                       [](const auto& slot) { return slot && slot->IsProgress(); });
  };
  while (anyInProgress()) co_await engine::NextFrame();
  m_Coroutine = 0;
  Complete();
}

void UIBaseIllust::Complete() {
  // Clearing the video comes before the callback: the callback may start the next row, whose slots
  // must not be released here.
  CheckVideo();
  SetEnableDirection(false);
  ExecuteEndCallback();
}

bool UIBaseIllust::HoldsVideo() const {
  return std::any_of(m_List.begin(), m_List.end(),
                     [](const auto& slot) { return slot && slot->IsVideo(); });
}

void UIBaseIllust::CheckVideo() {
  if (!HoldsVideo()) return;
  ReleaseSlots();
  Hide();
}

void UIBaseIllust::FinishDirection() {
  if (!m_IsEnableDirection || HoldsVideo()) return;
  // The polling task has to stop first, or it would find the slots done and call Complete a second
  // time.
  StopVNCoroutine();
  for (const engine::Ref<UIBaseIllustSlot>& slot : m_List) {
    if (slot) slot->FinishDirection();
  }
  Complete();
}

}  // namespace Quillmark
