/*
 * Fills the gallery once, on initialization: a pooled slot per table row, then the layout, the
 * scroll position and the owned percentage. The slots are remembered in m_ListOfGallerySlot, which
 * closing uses to dispose of them before the screen itself is popped.
 */
#include "screens/gallery/UIGallery.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "screens/gallery/GalleryPicture.h"
#include "screens/gallery/UIGallerySlot.h"

void UIGallery::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_ScrollView", m_ScrollView);
  v.Field("m_Grid", m_Grid);
  v.Field("m_LabelOfRate", m_LabelOfRate);
}

bool UIGallery::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UIGallery::Initialization() {
  SLayer::Initialization();
  Quillmark::PoolManager& pools = *Quillmark::PoolManager::Instance();
  pools.Create<UIGallerySlot>(Constants::kPREFAB_UI_GALLERY_SLOT, 1);
  const std::vector<GalleryTableData>& rows = TableManager::Instance()->GetGalleryListData();
  int32_t owned = 0;
  for (const GalleryTableData& row : rows) {
    auto* slot = pools.Pop<UIGallerySlot>(&m_Grid->transform());
    // Without a slot the loop ends, and those made so far are still laid out.
    if (!slot) break;
    slot->UpdateUI(row, false, nullptr);
    m_ListOfGallerySlot.push_back(slot);
    // One item with the row's INDEX is enough to own it, the same test the slot uses for its lock.
    if (DataManager::Instance()->GetUserItemCount(row.INDEX) > 0) ++owned;
  }
  // Laid out once all slots are in, and before the scroll position is reset.
  m_Grid->Reposition();
  if (m_ScrollView) m_ScrollView->ResetPosition();
  if (m_LabelOfRate) {
    m_LabelOfRate->SetText(
        std::to_string(gallery::CompletionRate(owned, static_cast<int32_t>(rows.size()))));
  }
}

void UIGallery::OnEscapeEvent() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CANCEL, 1.0f);
  Quillmark::GameManager::DisposeObjectList(m_ListOfGallerySlot);
  Quillmark::GameManager::Instance()->Pop(this);
}
