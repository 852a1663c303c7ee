/*
 * Shows the characters of one story row, each in a slot popped from the shared pool. UpdateUI
 * releases the previous slots, fills new ones and starts a task that polls them until none is in
 * progress. Completion, natural or forced by FinishDirection, clears the direction flag and runs
 * the end callback. Hiding or disposing of the layer gives the slots back.
 */
#include "story/character/UIBaseCharacter.h"

#include <algorithm>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/SDebug.h"

namespace Quillmark {

void UIBaseCharacter::VisitFields(engine::FieldVisitor& v) {
  UIBaseVNLayer::VisitFields(v);
  v.Field("m_PanelOfCharacter", m_PanelOfCharacter);
  v.Field("m_PathOfCharacterPrefab", m_PathOfCharacterPrefab);
}

// The pool outlives the layer whose template it copies: a new layer builds it anew.
void UIBaseCharacter::Initialization() {
  UIBaseVNLayer::Initialization();
  if (engine::GameObject* prefab = m_PathOfCharacterPrefab.Get()) {
    PoolManager::Instance()->Clear<UIBaseCharacterSlot>();
    PoolManager::Instance()->Create<UIBaseCharacterSlot>(prefab, 1);
  }
}

// The list is moved out first, so m_List is already empty while the slots are being disposed.
// Unused resources are unloaded only after the slots have let go of their pictures.
void UIBaseCharacter::ReleaseSlots() {
  std::vector<engine::Ref<UIBaseCharacterSlot>> released = std::move(m_List);
  m_List.clear();
  for (const engine::Ref<UIBaseCharacterSlot>& slot : released) {
    if (slot) slot->DisposeObject();
  }
  engine::Resources::Shared().UnloadUnused();
}

void UIBaseCharacter::DisposeObject() {
  ReleaseSlots();
  UIBaseVNLayer::DisposeObject();
}

void UIBaseCharacter::Hide() {
  UIBaseVNLayer::Hide();
  ReleaseSlots();
}

void UIBaseCharacter::UpdateUI(std::vector<VNCharacterData>& list, int32_t /*nameCode*/,
                               EndCallback endCallback) {
  UpdateEndCallback(std::move(endCallback));
  if (list.empty()) {
    Hide();
    // An empty row has nothing to wait for, so the callback runs at once.
    ExecuteEndCallback();
    return;
  }
  if (list.size() > kMAX_CHARACTERS) {
    SDebug::LogWarning("a row lists " + std::to_string(list.size()) + " characters; the last " +
                       std::to_string(list.size() - kMAX_CHARACTERS) + " are dropped");
  }
  SetEnableDirection(true);
  ReleaseSlots();
  Show();
  const int32_t baseDepth = m_PanelOfCharacter ? m_PanelOfCharacter->Depth() : 0;
  const size_t count = std::min(list.size(), kMAX_CHARACTERS);
  for (size_t i = 0; i < count; ++i) {
    auto* slot = PoolManager::Instance()->Pop<UIBaseCharacterSlot>(&CacheTransform());
    if (!slot) continue;
    // Later characters draw higher: with a panel depth of 10, the third one (i = 2) gets 13.
    slot->UpdateUI(list[i], static_cast<int32_t>(i + 1) + baseDepth);
    m_List.push_back(slot);
  }
  StartDirection(CheckCompletion());
}

engine::Task UIBaseCharacter::CheckCompletion() {
  for (;;) {
    bool running = false;
    for (const engine::Ref<UIBaseCharacterSlot>& slot : m_List) {
      if (slot && slot->IsProgress()) running = true;
    }
    if (!running) break;
    co_await engine::NextFrame();
  }
  CompleteDirection();
}

// The flag is cleared before the callback runs, so a callback that starts the next row does not
// have its new flag wiped afterwards.
void UIBaseCharacter::CompleteDirection() {
  m_Coroutine = 0;
  SetEnableDirection(false);
  ExecuteEndCallback();
}

// The flag check keeps a finished direction from running its callback again. The polling task is
// stopped before the slots are ended, so it cannot complete the row as well.
void UIBaseCharacter::FinishDirection() {
  if (!m_IsEnableDirection) return;
  StopVNCoroutine();
  for (const engine::Ref<UIBaseCharacterSlot>& slot : m_List) {
    if (slot) slot->FinishDirection();
  }
  CompleteDirection();
}

}  // namespace Quillmark
