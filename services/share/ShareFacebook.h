#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/util/Enum.h"
#include "framework/core/NativeReply.h"
#include "framework/core/Singleton.h"

namespace Quillmark {

// Posts a picture through the installed Facebook app with the maker's share plug-in, which
// answers later through OnPostResult.
class ShareFacebook : public SingletonGameObject<ShareFacebook>, public NativeReplyReceiver {
 public:
  QM_CLASS_ENUM_VALUES(kPOST_RESULT, int32_t, (Success, 0), (Cancel, 1), (Error, 2),
                       (NotFoundApp, 3))
  using PostCallback = std::function<void(kPOST_RESULT)>;

  static constexpr const char* kPACKAGE_NAME = "com.facebook.katana";

  ShareFacebook();

  // NotFoundApp at once without the app; otherwise the plug-in's later reply.
  void Post(const engine::Texture& texture, PostCallback callback);
  static bool IsInstalledApp();
  // "Success", "Cancel" or "Error"; any other text is ignored. The post's file goes.
  void OnPostResult(const std::string& text);
  // A new file name: a random GUID's 16 bytes in Base64 without "/".
  static std::string GetNewGuid();

  const std::string& TmpImagePath() const { return m_TmpImagePath; }
  const NativeReplyTable& NativeReplies() const override { return m_Replies; }

 protected:
  void Update() override;

 private:
  NativeReplyTable m_Replies;
  PostCallback m_PostCallback;
  std::string m_TmpImagePath;
};

}  // namespace Quillmark
