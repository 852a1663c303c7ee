/*
 * Chooses how a row of illustrations is played and looks after the story shadow around videos.
 * UpdateUI leaves the row to the base layer or gives each record, with its index, to a
 * UIIllustSlot; both ways end in the base layer's completion check. m_IsAutoDirection marks rows
 * that a tap must not shorten, and m_ShadowBeforeVideo carries the shadow's state from the first
 * video to the release of the slots.
 */
#include "story/illust/UIIllust.h"

#include <algorithm>

#include "framework/core/EnumExtension.h"
#include "framework/screens/GameManager.h"
#include "story/illust/UIIllustSlot.h"
#include "story/option/UIStoryShadow.h"

void UIIllust::Hide() {
  if (m_IsEnableDirection) {
    // Stopping the polling task means Complete does not run for a row hidden half way.
    StopVNCoroutine();
    m_IsEnableDirection = false;
    for (const engine::Ref<Quillmark::UIBaseIllustSlot>& slot : m_List) {
      if (slot) slot->StopDirection();
    }
  }
  Quillmark::UIBaseVNLayer::Hide();
}

void UIIllust::HideShadowForVideo() {
  Quillmark::GameManager* manager = Quillmark::GameManager::Instance();
  if (!manager) return;
  // Only the first video records the state: a second one would find the shadow already hidden and
  // store false.
  if (!m_ShadowBeforeVideo) m_ShadowBeforeVideo = manager->IsActive<UIStoryShadow>();
  manager->Hide<UIStoryShadow>();
}

void UIIllust::ReleaseSlots() {
  // This has to be asked before the base call, which empties m_List.
  const bool heldVideo = HoldsVideo();
  Quillmark::UIBaseIllust::ReleaseSlots();
  if (!heldVideo || !m_ShadowBeforeVideo) return;
  if (*std::exchange(m_ShadowBeforeVideo, std::nullopt)) {
    if (Quillmark::GameManager* manager = Quillmark::GameManager::Instance()) {
      manager->Show<UIStoryShadow>();
    }
  }
}

void UIIllust::UpdateUI(std::vector<VNIllustData>& list, EndCallback endCallback) {
  m_IsAutoDirection = false;
  for (const VNIllustData& data : list) {
    if (data.TYPE != VNIllustData::kTYPE::Video) continue;
    HideShadowForVideo();
    m_IsAutoDirection = true;
  }
  // A single framework code sends the whole row to the base layer, records with game codes
  // included.
  const bool framework = std::any_of(list.begin(), list.end(), [](const VNIllustData& data) {
    return Quillmark::EnumExtension::IsDefined<VNIllustData::kEFFECT>(
        static_cast<int32_t>(data.EFFECT));
  });
  if (framework) return Quillmark::UIBaseIllust::UpdateUI(list, std::move(endCallback));

  UpdateEndCallback(std::move(endCallback));
  if (list.empty()) {
    Hide();
    ReleaseSlots();
    return ExecuteEndCallback();
  }
  // Game rows start from an empty list, so no slot carries over from the row before.
  ReleaseSlots();
  // Only the first record decides whether the row counts as a staggered entrance.
  if (static_cast<int32_t>(list.front().EFFECT) == static_cast<int32_t>(kEFFECT::Appear3Step)) {
    m_IsAutoDirection = true;
  }
  m_IsEnableDirection = true;
  Show();
  for (size_t i = 0; i < list.size(); ++i) {
    auto* slot = dynamic_cast<UIIllustSlot*>(TakeSlot(list[i].IMAGE_NAME));
    if (slot) slot->UpdateUI(list[i], static_cast<int32_t>(i));
  }
  StartCompletionCheck();
}

void UIIllust::FinishDirection() {
  if (!m_IsEnableDirection || m_IsAutoDirection) return;
  Quillmark::UIBaseIllust::FinishDirection();
}
