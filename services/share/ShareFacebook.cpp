/*
 * Shares a picture through the Facebook app by writing it to a PNG file and giving the plug-in its
 * path. The reply comes back as a native message that Update delivers, and the entry made in the
 * constructor leads it to OnPostResult, which deletes the file and reports the result. There is
 * room for one callback and one path, so a new post replaces those of the last.
 */
#include "services/share/ShareFacebook.h"

#include "engine/core/Log.h"
#include "framework/util/UtilManager.h"
#include "platform/android/AndroidRuntime.h"
#include "platform/share/SharePlugins.h"
#include "platform/social/SocialClient.h"
#include "services/share/NativeMessagePump.h"
#include "services/share/PostResultText.h"
#include "services/share/SharePicture.h"

namespace Quillmark {

ShareFacebook::ShareFacebook() {
  m_Replies.Accept("OnPostResult", [this](const std::string& text) { OnPostResult(text); });
}

bool ShareFacebook::IsInstalledApp() {
  return platform::AndroidRuntime::Shared().HasLaunchIntent(kPACKAGE_NAME);
}

std::string ShareFacebook::GetNewGuid() {
  return UtilManager::Instance()->GetNewGuid();
}

void ShareFacebook::Post(const engine::Texture& texture, PostCallback callback) {
  if (!IsInstalledApp()) {
    if (callback) callback(kPOST_RESULT::NotFoundApp);
    return;
  }
  platform::SocialClient& social = platform::SocialClient::Shared();
  // ActivateApp waits for the Init callback, while the post itself goes on without waiting for
  // either.
  if (!social.IsInitialized()) social.Init([&social] { social.ActivateApp(); });
  m_PostCallback = std::move(callback);
  // A post whose reply never came would otherwise leave its file behind.
  RemoveSharePicture(m_TmpImagePath);
  m_TmpImagePath = WriteSharePicture(texture, GetNewGuid() + ".png");
  // An empty path means the file was not written, and the test then stops before calling the
  // plug-in.
  if (m_TmpImagePath.empty() || !platform::SharePlugins::Shared().ShareWithFacebook(m_TmpImagePath))
    engine::Log::Warning("the Facebook share plug-in could not be called");
}

void ShareFacebook::OnPostResult(const std::string& text) {
  RemoveSharePicture(m_TmpImagePath);
  const std::optional<kPOST_RESULT> result = PostResultOf<kPOST_RESULT>(text);
  if (result && m_PostCallback) m_PostCallback(*result);
}

void ShareFacebook::Update() {
  DeliverNativeMessages(platform::SharePlugins::kFACEBOOK_RECEIVER);
}

}  // namespace Quillmark
