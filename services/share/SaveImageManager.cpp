/*
 * Saves a texture to the phone's gallery in a task that first settles the storage permission.
 * SaveImageToGallery encodes the picture and starts CheckPermissionAndSave, which asks if it must,
 * waits for the answer and calls Save, or offers the settings page after a refusal. Save inserts
 * the image and ends in OnSaveResult, so OnConnect is raised true and then false around the
 * insert. m_IsCheckPermission turns away further requests until the permission is settled.
 */
#include "services/share/SaveImageManager.h"

#include <chrono>

#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "framework/core/WorkerResult.h"
#include "framework/pool/PoolManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/widgets/UIToast.h"
#include "platform/android/AndroidRuntime.h"
#include "services/share/StoragePermission.h"

namespace Quillmark {
namespace {

void ShowToast(int32_t bundleCode) {
  if (UIToast* toast = PoolManager::Instance()->Pop<UIToast>())
    toast->Show(bundleCode, false, nullptr, 0);
}

bool HasFocus() {
  const engine::Scene* scene = engine::Scene::Active();
  // With no active scene the focus counts as held, so the wait for the dialog does not hang on it.
  return !scene || scene->HasFocus();
}

std::string NowMilliseconds() {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return std::to_string(now.count());
}

}  // namespace

void SaveImageManager::SaveImageToGallery(const engine::Texture& texture,
                                          std::function<void()> /*callback*/) {
  if (m_IsCheckPermission) return;
  m_IsCheckPermission = true;
  // Encoding happens here, before the task's first wait, so the task owns its PNG and does not
  // need the caller's texture in later frames.
  StartTask(CheckPermissionAndSave(
      std::make_shared<const platform::AndroidBitmap>(Texture2DToAndroidBitmap(texture))));
}

platform::AndroidBitmap SaveImageManager::Texture2DToAndroidBitmap(const engine::Texture& texture) {
  return {texture.GetPicture().EncodePng()};
}

engine::Task SaveImageManager::CheckPermissionAndSave(
    std::shared_ptr<const platform::AndroidBitmap> bitmap) {
  engine::NextFrame endOfFrame;
  co_await endOfFrame;
  if (!StoragePermission::IsGranted()) {
    auto answer = std::make_shared<WorkerResult<platform::PermissionAnswer>>();
    // IsGranted is true whenever Needed is empty, so in this branch there is a permission to
    // dereference.
    platform::AndroidRuntime::Shared().RequestPermission(
        *StoragePermission::Needed(),
        [answer](platform::PermissionAnswer given) { answer->Post(given); });
    // Gives the dialog time to open and take the focus; without the pause the focus test could
    // pass on the state from before it.
    engine::WaitSeconds dialogOpens(0.2);
    co_await dialogOpens;
    // The system dialog holds the focus until it is answered.
    engine::WaitUntil answered([answer] { return answer->Ready() && HasFocus(); });
    co_await answered;
    // The posted answer only ends the wait; whether to save is decided by asking Android again.
    if (!StoragePermission::IsGranted()) {
      PopupManager::Instance()->ShowYesNoPopup(
          kTEXT_PERMISSION_REFUSED, [] { OpenAppSetting(); },
          [] { ShowToast(kTEXT_NOT_SAVED_WITHOUT_PERMISSION); });
      m_IsCheckPermission = false;
      co_return;
    }
  }
  m_IsCheckPermission = false;
  Save(*bitmap);
}

void SaveImageManager::Save(const platform::AndroidBitmap& bitmap) {
  OnConnect.Raise(true);
  const platform::ContentResolver resolver{engine::Files::DataFolder() / kGALLERY_FOLDER};
  const std::string address =
      platform::MediaStore::Shared().InsertImage(resolver, bitmap, kIMAGE_TITLE, NowMilliseconds());
  // An empty address from the media store is the sign that the insert failed.
  OnSaveResult(address.empty() ? "Error" : "Success");
}

void SaveImageManager::OnSaveResult(const std::string& result) {
  OnConnect.Raise(false);
  ShowToast(result == "Success" ? kTEXT_SAVED : kTEXT_SAVE_FAILED);
}

void SaveImageManager::OpenAppSetting() {
  platform::AndroidRuntime& android = platform::AndroidRuntime::Shared();
  android.StartActivity(
      "android.settings.APPLICATION_DETAILS_SETTINGS package:" + android.PackageName() +
      " category android.intent.category.DEFAULT flags 268435456");
}

}  // namespace Quillmark
