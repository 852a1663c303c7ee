/*
 * Shows one notice's banner picture and opens its link on a tap. UpdateUI asks the picture cache
 * first and downloads only on a miss; a picture from either source goes through SetPicture, which
 * sizes the widget and its touch area and then tells the board. The running request is held in
 * m_Packet so that disposal can stop it. Unlike the pooled slots, this one destroys its game
 * object when disposed.
 */
#include "screens/common/UIBaseNoticeSlot.h"

#include "content/packet/BytesPacket.h"
#include "content/packet/PacketManager.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/screens/GameManager.h"
#include "framework/util/UtilManager.h"
#include "screens/common/NoticeImageCache.h"
#include "screens/common/UINotice.h"
#include "screens/common/WebAddress.h"
#include "services/analytics/AppEventManager.h"
#include "ui/BoxCollider.h"
#include "ui/UITexture.h"

using namespace Quillmark;

void UIBaseNoticeSlot::VisitFields(engine::FieldVisitor& visitor) {
  SObject::VisitFields(visitor);
  visitor.Field("m_BoxCollider", m_BoxCollider);
  visitor.Field("m_Texture", m_Texture);
}

bool UIBaseNoticeSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnBtn") return false;
  OnBtn();
  return true;
}

void UIBaseNoticeSlot::UpdateUI(const NoticeData& notice) {
  Show();
  m_Data = notice;
  if (std::optional<engine::Picture> cached = NoticeImageCache::Read(notice.IMAGE_PATH)) {
    SetPicture(engine::Texture::Create(notice.IMAGE_PATH, std::move(*cached)));
    return;
  }
  Download();
}

void UIBaseNoticeSlot::Download() {
  // Copied, because m_Data may be replaced or cleared before the answer comes; the picture is
  // stored under the address it was requested from.
  const std::string address = m_Data.IMAGE_PATH;
  m_Packet = std::make_shared<BytesPacket>(
      BindToOwner(*this, [this, address](const std::string& error, std::vector<uint8_t> bytes) {
        // Cleared on failure too, so DisposeObject finds a packet only while a download is still
        // open.
        m_Packet.reset();
        // A failed or empty answer leaves the banner without a picture; nothing here asks again.
        if (!error.empty() || bytes.empty()) return;
        if (std::optional<engine::Picture> picture = NoticeImageCache::Store(address, bytes))
          SetPicture(engine::Texture::Create(address, std::move(*picture)));
      }));
  m_Packet->SetPath(address);
  PacketManager::Instance()->AddPacket(m_Packet);
}

void UIBaseNoticeSlot::SetPicture(std::shared_ptr<engine::Texture> texture) {
  ui::UITexture* picture = m_Texture.Get();
  if (!picture) return;
  // Both sizes are read before the texture is moved into the widget, since the pointer is empty
  // afterwards.
  const int width = texture->Width();
  const int height = texture->Height();
  picture->SetMainTexture(std::move(texture));
  picture->SetDimensions(width, height);
  if (ui::BoxCollider* area = m_BoxCollider.Get()) {
    area->SetSize({static_cast<float>(width), static_cast<float>(height), 0});
    // The picture hangs down from the origin, so the touch area's centre lies half its height
    // below: a picture 200 high gives y = -100.
    area->SetCenter({0, -height / 2.0f, 0});
  }
  // Sent after the new size is set, so that a PictureHeight call made in response returns it.
  GameManager::Instance()->Notify<UINotice>(UINotice::kNOTIFY::UpdateHeight);
}

int UIBaseNoticeSlot::PictureHeight() const {
  const ui::UITexture* picture = m_Texture.Get();
  // The texture is checked as well, because the widget can have a height of its own before any
  // picture is set.
  return picture && picture->MainTexturePicture() ? picture->Height() : 0;
}

void UIBaseNoticeSlot::OnBtn() {
  if (m_Data.AOS_URL.empty()) return;
  if (IsWebAddress(m_Data.AOS_URL))
    UtilManager::Instance()->OpenURL(m_Data.AOS_URL);
  else
    engine::Log::Warning("notice: the banner's address is not a web address");
}

void UIBaseNoticeSlot::DisposeObject() {
  // A running download's answer is ignored from here on.
  if (m_Packet) m_Packet->DisposePacket();
  m_Packet.reset();
  m_Data = {};
  if (ui::UITexture* picture = m_Texture.Get()) picture->SetMainTexture(nullptr);
  GetScene().Destroy(&gameObject());
}

// The base opens the address first; the board's mark and the analytics event follow on every tap,
// also when the notice has no address.
void UINoticeSlot::OnBtn() {
  UIBaseNoticeSlot::OnBtn();
  GameManager::Instance()->Notify<UINotice>(UINotice::kNOTIFY::UpdateIsTouchBanner);
  Quillmark::AppEventManager::Instance()->IngameBanner(Data().APP_EVENT, true);
}
