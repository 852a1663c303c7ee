/*
 * Hands the picture given through SetShareImage to the platform's share services as PNG bytes.
 * Each touch handler plays the confirm sound first; saving and posting then stop there if no
 * picture is set. Post results come back through a callback made by ToastOf, which turns them into
 * a toast.
 */
#include "screens/gallery/UIGalleryShare.h"

#include <cstdint>

#include "framework/core/BindToOwner.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "net/packets/PacketToast.h"
#include "platform/share/PictureShare.h"

namespace {

using kPOST_RESULT = platform::PictureShare::kPOST_RESULT;

// Codes for ShowPacketToast: Instagram and Facebook have a pair each, for success and for a
// missing app, Twitter a single one.
constexpr int32_t kINSTAGRAM_SHARED_TOAST = 1545;
constexpr int32_t kINSTAGRAM_MISSING_TOAST = 1546;
constexpr int32_t kFACEBOOK_SHARED_TOAST = 1547;
constexpr int32_t kFACEBOOK_MISSING_TOAST = 1548;
constexpr int32_t kTWITTER_UNAVAILABLE_TOAST = 1549;

void PlayConfirm() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
}

// Success and a missing app each have their toast; the other results show nothing.
platform::PictureShare::PostCallback ToastOf(int32_t shared, int32_t missing) {
  // Both codes are captured by value, so the callback stays valid after the handler that built it
  // has returned.
  return [shared, missing](kPOST_RESULT result) {
    if (result == kPOST_RESULT::Success) ShowPacketToast(shared, nullptr);
    if (result == kPOST_RESULT::NotFoundApp) ShowPacketToast(missing, nullptr);
  };
}

}  // namespace

bool UIGalleryShare::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method == "OnTouchSave") {
    OnTouchSave();
  } else if (method == "OnTouchInstagram") {
    OnTouchInstagram();
  } else if (method == "OnTouchFacebook") {
    OnTouchFacebook();
  } else if (method == "OnTouchTwitter") {
    OnTouchTwitter();
  } else if (method == "OnEscapeEvent") {
    OnEscapeEvent();
  } else {
    return false;
  }
  return true;
}

void UIGalleryShare::OnTouchSave() {
  PlayConfirm();
  // No callback is passed, so this class shows no toast for a save.
  if (m_ShareImage)
    platform::PictureShare::Current().SaveImageManager(m_ShareImage->GetPicture().EncodePng());
}

void UIGalleryShare::OnTouchInstagram() {
  PlayConfirm();
  SharingInstagram();
}

// The post without the confirm sound, which OnTouchInstagram adds.
void UIGalleryShare::SharingInstagram() {
  if (!m_ShareImage) return;
  platform::PictureShare::Current().ShareInstagram(
      m_ShareImage->GetPicture().EncodePng(),
      Quillmark::BindToOwner(*this, ToastOf(kINSTAGRAM_SHARED_TOAST, kINSTAGRAM_MISSING_TOAST)));
}

void UIGalleryShare::OnTouchFacebook() {
  PlayConfirm();
  if (!m_ShareImage) return;
  // The popup can be closed while a post is pending, so the callback is bound to it as its owner.
  platform::PictureShare::Current().ShareFacebook(
      m_ShareImage->GetPicture().EncodePng(),
      Quillmark::BindToOwner(*this, ToastOf(kFACEBOOK_SHARED_TOAST, kFACEBOOK_MISSING_TOAST)));
}

void UIGalleryShare::OnTouchTwitter() {
  PlayConfirm();
  // Needs no picture, since nothing is posted.
  ShowPacketToast(kTWITTER_UNAVAILABLE_TOAST, nullptr);
}

void UIGalleryShare::OnEscapeEvent() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CANCEL, 1.0f);
  Quillmark::GameManager::Instance()->Pop(this);
}
