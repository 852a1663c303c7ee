/*
 * Builds the navigation buttons from a pool and moves the selection between them as notices
 * arrive. Whether a button is selected is kept in its slot; m_Type is a copy that only
 * UpdateSelect refreshes, so it can lag behind the slots until that notice comes.
 */
#include "screens/common/UIBottomBar.h"

#include "app/Constants.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "screens/common/UIBottomBarSlot.h"

void UIBottomBar::VisitFields(engine::FieldVisitor& v) {
  SLayer::VisitFields(v);
  v.Field("m_GridOfBtn", m_GridOfBtn);
}

void UIBottomBar::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = false;
  IsTopCheckable = false;
  Quillmark::PoolManager* pools = Quillmark::PoolManager::Instance();
  pools->Create<UIBottomBarSlot>(Constants::kPREFAB_UI_COMMON_BOTTOM_BAR_SLOT, 1);
  ui::UIGrid* grid = m_GridOfBtn.Get();
  for (kBTN_TYPE type : engine::EnumValues<kBTN_TYPE>()) {
    // Without a grid the buttons are attached to the bar itself.
    auto* slot = pools->Pop<UIBottomBarSlot>(grid ? &grid->transform() : &CacheTransform());
    if (!slot) break;
    slot->UpdateUI(type);
    m_ListOfBtn.push_back(slot);
    // Selected only after it has joined the list, so code that walks the buttons in response
    // already finds it.
    if (type == kBTN_TYPE::Lobby) slot->IsSelect(true);
  }
  if (grid) grid->Reposition();
  Show();
}

void UIBottomBar::Notify(const Quillmark::EnumMessage& message) {
  const std::optional<kNOTIFY> notice = Quillmark::EnumExtension::Parse<kNOTIFY>(message);
  // A message that does not parse as this bar's own notice type is ignored.
  if (!notice) return;
  switch (*notice) {
    case kNOTIFY::UpdateSelect:
      for (UIBottomBarSlot* slot : m_ListOfBtn) {
        // With no button selected, m_Type keeps its former value.
        if (slot->IsSelect()) m_Type = slot->Type();
      }
      break;
    case kNOTIFY::DeactiveSelect:
      DeactiveSelect();
      break;
    case kNOTIFY::ActiveBag:
      Activate(kBTN_TYPE::Bag);
      break;
    case kNOTIFY::ActiveShop:
      Activate(kBTN_TYPE::Shop);
      break;
    case kNOTIFY::ActiveLobby:
      Activate(kBTN_TYPE::Lobby);
      break;
  }
}

void UIBottomBar::DeactiveSelect() {
  for (UIBottomBarSlot* slot : m_ListOfBtn) {
    // Only a selected button is told, so the others get no needless change.
    if (slot->IsSelect()) slot->IsSelect(false);
  }
}

void UIBottomBar::Activate(kBTN_TYPE type) {
  DeactiveSelect();
  for (UIBottomBarSlot* slot : m_ListOfBtn) {
    // If the fill stopped early and this type is absent, the loop runs out and no button is left
    // selected.
    if (slot->Type() != type) continue;
    slot->IsSelect(true);
    return;
  }
}
