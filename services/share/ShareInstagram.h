#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/util/Enum.h"
#include "framework/core/NativeReply.h"
#include "framework/core/Singleton.h"

namespace Quillmark {

// Posts a picture through the installed Instagram app with the maker's share plug-in,
// which answers later through OnPostResult.
class ShareInstagram : public SingletonGameObject<ShareInstagram>, public NativeReplyReceiver {
 public:
  QM_CLASS_ENUM_VALUES(kPOST_RESULT, int32_t, (Success, 0), (Cancel, 1), (Error, 2),
                       (NotFoundApp, 3), (NoPermission, 4))
  using PostCallback = std::function<void(kPOST_RESULT)>;

  static constexpr const char* kPACKAGE_NAME = "com.instagram.android";
  static constexpr const char* kFILE_NAME = "Test.png";

  ShareInstagram();

  // NotFoundApp at once without the app, NoPermission at once without the storage
  // permission (then asked for); otherwise the plug-in's later reply.
  void Post(const engine::Texture& texture, PostCallback callback);
  static bool IsInstalledApp();
  // Whether the storage permission is there; when not, asks for it without waiting.
  static bool IsPermission();
  // "Success", "Cancel" or "Error"; any other text is ignored. The post's file goes.
  void OnPostResult(const std::string& text);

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
