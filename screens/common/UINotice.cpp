/*
 * Builds the notice board from server notices and keeps its slots stacked. UpdateUI filters and
 * sorts the notices, makes one slot for each and places them; a later UpdateHeight message places
 * them again. Closing reports whether a banner was touched, then pops the board.
 */
#include "screens/common/UINotice.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"
#include "framework/screens/GameManager.h"
#include "screens/common/NoticeImageCache.h"
#include "screens/common/UIBaseNoticeSlot.h"
#include "services/analytics/AppEventManager.h"
#include "ui/UIScrollView.h"

using namespace Quillmark;

void UINotice::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("m_Scrollview", m_Scrollview);
  visitor.Field("m_NoticeSlotPrefab", m_NoticeSlotPrefab);
}

bool UINotice::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

bool UINotice::IsValid(const NoticeData& notice, int64_t now) {
  if (!notice.PLATFORM.empty() && notice.PLATFORM != "AOS") return false;
  if (notice.STDT > now) return false;
  // With STDT 100 and EDDT 200, a notice shows at 200 but not at 201. With both 0 it has no time
  // limit.
  return notice.EDDT >= now || (notice.STDT == 0 && notice.EDDT == 0);
}

bool UINotice::IsNewNotice(const std::vector<NoticeData>& notices, int64_t now) {
  // A valid notice counts as new while its picture is not in the cache, so no separate read mark
  // is consulted.
  return std::any_of(notices.begin(), notices.end(), [now](const NoticeData& notice) {
    return IsValid(notice, now) && !NoticeImageCache::IsCached(notice.IMAGE_PATH);
  });
}

void UINotice::UpdateUI(std::vector<NoticeData> notices, int64_t now) {
  std::sort(notices.begin(), notices.end(), [](const NoticeData& a, const NoticeData& b) {
    return a.ORDER_BY_ASC < b.ORDER_BY_ASC;
  });
  ui::UIScrollView* view = m_Scrollview.Get();
  for (const NoticeData& notice : notices) {
    if (!IsValid(notice, now) || !view) continue;
    engine::GameObject* made =
        engine::Templates::Instantiate(m_NoticeSlotPrefab, &view->gameObject());
    auto* slot = made ? made->GetComponent<UIBaseNoticeSlot>() : nullptr;
    // A prefab that fails to load or lacks the slot component costs only its own notice.
    if (!slot) continue;
    m_ListSlot.push_back(slot);
    slot->UpdateUI(notice);
  }
  if (m_ListSlot.empty()) {
    OnEscapeEvent();
    return;
  }
  UpdateSlotHeight();
  view->ResetPosition();
}

void UINotice::UpdateSlotHeight() {
  // Offsets below are subtracted from the current position, so every pass starts from zero;
  // otherwise repeated passes would add up.
  for (UIBaseNoticeSlot* slot : m_ListSlot) slot->transform().localPosition = {0, 0, 0};
  for (size_t i = 0; i < m_ListSlot.size(); ++i) {
    const int height = m_ListSlot[i]->PictureHeight();
    // A height of 0 ends the pass. Heights 200, 300, 0 give y of 0, -200 and -500, and slots after
    // the third stay at -500 until another pass.
    if (height == 0) return;
    for (size_t later = i + 1; later < m_ListSlot.size(); ++later)
      m_ListSlot[later]->transform().localPosition.y -= static_cast<float>(height);
  }
}

void UINotice::Notify(const EnumMessage& message) {
  const std::optional<kNOTIFY> notice = EnumExtension::Parse<kNOTIFY>(message);
  if (notice == kNOTIFY::UpdateHeight) UpdateSlotHeight();
  if (notice == kNOTIFY::UpdateIsTouchBanner) m_IsTouchBanner = true;
}

void UINotice::OnEscapeEvent() {
  AppEventManager::Instance()->IngameBanner("", m_IsTouchBanner);
  GameManager::Instance()->Pop(this);
}

void UINotice::DisposeObject() {
  SLayer::DisposeObject();
  GameManager::DisposeObjectList(m_ListSlot);
}
