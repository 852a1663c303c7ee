/*
 * Shares a picture through the Instagram app, after checking for the app and then for the storage
 * permission. A failed check answers at once and leaves the last post's callback and file as they
 * were. Otherwise the PNG's path goes to the plug-in, and Update later delivers the reply to
 * OnPostResult.
 */
#include "services/share/ShareInstagram.h"

#include "engine/core/Log.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/share/SharePlugins.h"
#include "services/share/NativeMessagePump.h"
#include "services/share/PostResultText.h"
#include "services/share/SharePicture.h"
#include "services/share/StoragePermission.h"

namespace Quillmark {

ShareInstagram::ShareInstagram() {
  m_Replies.Accept("OnPostResult", [this](const std::string& text) { OnPostResult(text); });
}

bool ShareInstagram::IsInstalledApp() {
  return platform::AndroidRuntime::Shared().HasLaunchIntent(kPACKAGE_NAME);
}

bool ShareInstagram::IsPermission() {
  if (StoragePermission::IsGranted()) return true;
  // Nothing waits for this answer: the current post ends with NoPermission, and a later one finds
  // the permission if it was granted.
  platform::AndroidRuntime::Shared().RequestPermission(*StoragePermission::Needed(), nullptr);
  return false;
}

void ShareInstagram::Post(const engine::Texture& texture, PostCallback callback) {
  if (!IsInstalledApp()) {
    if (callback) callback(kPOST_RESULT::NotFoundApp);
    return;
  }
  if (!IsPermission()) {
    if (callback) callback(kPOST_RESULT::NoPermission);
    return;
  }
  m_PostCallback = std::move(callback);
  // The file name is fixed, so the old file must go before the new one is written; the other way
  // round this would delete the new picture.
  RemoveSharePicture(m_TmpImagePath);
  m_TmpImagePath = WriteSharePicture(texture, kFILE_NAME);
  if (m_TmpImagePath.empty() ||
      !platform::SharePlugins::Shared().ShareWithInstagram(m_TmpImagePath))
    engine::Log::Warning("the Instagram share plug-in could not be called");
}

void ShareInstagram::OnPostResult(const std::string& text) {
  RemoveSharePicture(m_TmpImagePath);
  const std::optional<kPOST_RESULT> result = PostResultOf<kPOST_RESULT>(text);
  if (result && m_PostCallback) m_PostCallback(*result);
}

void ShareInstagram::Update() {
  DeliverNativeMessages(platform::SharePlugins::kINSTAGRAM_RECEIVER);
}

}  // namespace Quillmark
