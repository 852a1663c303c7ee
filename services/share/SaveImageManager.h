#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/render/Texture.h"
#include "framework/core/Singleton.h"
#include "platform/share/MediaStore.h"

namespace Quillmark {

// Saves a picture to the phone's photo gallery, asking first for the storage permission
// the Android level needs; shows its own result toasts.
class SaveImageManager : public SingletonGameObject<SaveImageManager> {
 public:
  static constexpr const char* kAOS_SAVE_IMAGE_PATH = "android.provider.MediaStore$Images$Media";
  static constexpr const char* kIMAGE_TITLE = "VelvetLighthouse";
  static constexpr const char* kGALLERY_FOLDER = "gallery";
  static constexpr int32_t kTEXT_PERMISSION_REFUSED = 1533;
  static constexpr int32_t kTEXT_NOT_SAVED_WITHOUT_PERMISSION = 1534;
  static constexpr int32_t kTEXT_SAVED = 1535;
  static constexpr int32_t kTEXT_SAVE_FAILED = 1536;

  // True while a save the player waits for runs, false when it ends.
  static inline engine::Event<bool> OnConnect;

  // Ignored while a save is under way. The callback is not used.
  void SaveImageToGallery(const engine::Texture& texture, std::function<void()> callback);
  static platform::AndroidBitmap Texture2DToAndroidBitmap(const engine::Texture& texture);
  // "Success" or "Error": ends the busy overlay and shows the result toast.
  void OnSaveResult(const std::string& result);
  // The system page of this app's details.
  static void OpenAppSetting();

  bool IsCheckingPermission() const { return m_IsCheckPermission; }

 private:
  engine::Task CheckPermissionAndSave(std::shared_ptr<const platform::AndroidBitmap> bitmap);
  void Save(const platform::AndroidBitmap& bitmap);

  bool m_IsCheckPermission = false;
};

}  // namespace Quillmark
