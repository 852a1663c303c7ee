/*
 * Shows one gallery row as locked, owned, or owned with a reward waiting, and answers a tap to
 * match. UpdateUI derives both flags from the user's data, and OnTouchSlot goes by these flags and
 * the row, so a slot has to be filled before it is tapped. A waiting reward is requested first,
 * and its reply opens the full view. DisposeObject clears the picture and flags before the slot
 * goes back to its pool.
 */
#include "screens/gallery/UIGallerySlot.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "framework/text/TextManager.h"
#include "framework/util/SDebug.h"
#include "framework/widgets/UIToast.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketToast.h"
#include "screens/gallery/GalleryPicture.h"
#include "screens/gallery/UIGalleryIllust.h"
#include "screens/lobby/UILobby.h"

namespace {

// A text with a placeholder, which OnTouchSlot fills with the illustration's title.
constexpr int32_t kLOCKED_TOAST = 1521;
constexpr int32_t kLOCKED_TITLE = 1552;
constexpr int32_t kREWARD_TOAST = 1553;

std::string BundleText(int32_t code) {
  return Quillmark::TextManager::Instance()->GetBundleText(code);
}

}  // namespace

void UIGallerySlot::VisitFields(engine::FieldVisitor& v) {
  BaseItemSlot::VisitFields(v);
  v.Field("m_TextureOfIllust", m_TextureOfIllust);
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
  v.Field("m_RootOfDeactive", m_RootOfDeactive);
  v.Field("m_RootOfReward", m_RootOfReward);
}

bool UIGallerySlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchSlot") return false;
  OnTouchSlot();
  return true;
}

void UIGallerySlot::UpdateUI(const GalleryTableData& galleryData, bool isActiveSelect,
                             Callback callback) {
  BaseItemSlot::UpdateUI(galleryData, isActiveSelect, std::move(callback));
  CacheGameObject().SetName(std::to_string(galleryData.INDEX));
  const bool owned = DataManager::Instance()->GetUserItemCount(galleryData.INDEX) > 0;
  // Comes before IsReward, which reads m_IsDeactive; otherwise the badge would follow the lock
  // state of the previous fill.
  IsDeactive(!owned);
  // A locked slot gets a null texture: its crop is not loaded, and no earlier picture stays
  // behind.
  if (ui::UITexture* picture = m_TextureOfIllust.Get())
    picture->SetMainTexture(owned ? gallery::LoadCrop(galleryData.IMAGE_NAME) : nullptr);
  if (m_LabelOfTitle)
    m_LabelOfTitle->SetText(BundleText(owned ? galleryData.INDEX : kLOCKED_TITLE));
  IsReward(DataManager::Instance()->GetUserIsReward(galleryData.INDEX));
}

void UIGallerySlot::IsDeactive(bool value) {
  m_IsDeactive = value;
  if (engine::GameObject* cover = m_RootOfDeactive.Get()) cover->SetActive(value);
}

void UIGallerySlot::IsReward(bool value) {
  m_IsReward = value;
  // On a locked slot m_IsReward can be true with no badge. IsDeactive does not refresh the badge,
  // so call this again after changing the lock.
  if (engine::GameObject* badge = m_RootOfReward.Get()) badge->SetActive(value && !m_IsDeactive);
}

void UIGallerySlot::OnTouchSlot() {
  const GalleryTableData& row = *m_GalleryData;
  if (m_IsDeactive) {
    if (auto* toast = Quillmark::PoolManager::Instance()->Pop<Quillmark::UIToast>()) {
      toast->Show(Quillmark::SDebug::Format(BundleText(kLOCKED_TOAST), {BundleText(row.INDEX)}),
                  nullptr, 0);
    }
    return;
  }
  if (!m_IsReward) return OpenIllust();
  // The flag is cleared and the view opened only in the reply; until then the badge stays.
  NetworkManager::Instance()->ReqGalleryReward(
      row.INDEX, row.REWARD, Quillmark::BindToOwner(*this, [this] {
        // Makes the lobby recompute its own gallery badge from the user's data.
        Quillmark::GameManager::Instance()->Notify<UILobby>(UILobby::kNOTIFY::UpdateGallery);
        IsReward(false);
        ShowPacketToast(kREWARD_TOAST, nullptr);
        OpenIllust();
      }));
}

void UIGallerySlot::OpenIllust() {
  // A copy, so the callback does not depend on this slot or its m_GalleryData.
  const GalleryTableData row = *m_GalleryData;
  Quillmark::GameManager::Instance()->Push<UIGalleryIllust>(
      [row](UIGalleryIllust* illust) {
        if (illust) illust->UpdateUI(row.INDEX, row.IF_INDEX, row.IMAGE_NAME);
      },
      Constants::kPREFAB_UI_GALLERY_Illust);
}

void UIGallerySlot::DisposeObject() {
  if (ui::UITexture* picture = m_TextureOfIllust.Get()) picture->SetMainTexture(nullptr);
  m_IsReward = false;
  m_IsDeactive = false;
  BaseItemSlot::DisposeObject();
  // Comes last: once pooled, the slot may be handed out again, so it must already be reset.
  Quillmark::PoolManager::Instance()->Push<UIGallerySlot>({this});
}
