/*
 * Shows pooled toasts by text code and plays the sounds that go with them; the requests use it to
 * report refusals and results.
 */
#include "net/packets/PacketToast.h"

#include <utility>

#include "framework/pool/PoolManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/UIToast.h"

void ShowPacketToast(int32_t bundleTextCode, std::function<void()> onShown) {
  Quillmark::UIToast* toast = Quillmark::PoolManager::Instance()->Pop<Quillmark::UIToast>();
  // Without a toast from the pool nothing is shown, and onShown does not run either.
  if (!toast) return;
  toast->Show(bundleTextCode, false, std::move(onShown), 0);
}

void ShowToastWithEffect(int32_t bundleTextCode) {
  ShowPacketToast(bundleTextCode, [] {
    Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::TOAST, 1.0f);
  });
}

void PlayCancelEffect() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CANCEL, 1.0f);
}
