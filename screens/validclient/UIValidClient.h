#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/bundle/BundleManager.h"
#include "data/user/ServerData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"

namespace ui {
class UILabel;
class UITexture;
}  // namespace ui

// The version gate between the title and the sign-in: fetches the server data, sends an
// outdated client to the store, then brings the bundles of the server's bundle version
// up to date with a progress bar (bytes while downloading, bundles while loading). Its
// close tells the title that the bundles are ready; any bundle error ends the game.
class UIValidClient : public Quillmark::SLayer {
  QM_COMPONENT(UIValidClient)

 public:
  // Local text codes of the popups.
  static constexpr int32_t kTEXT_SERVER_DATA_FAILED = 1801;
  static constexpr int32_t kTEXT_OLD_VERSION = 1803;
  static constexpr int32_t kTEXT_DOWNLOAD_SIZE = 1804;
  static constexpr int32_t kTEXT_BUNDLE_FAILED = 1805;
  static constexpr const char* kBUNDLE_LIST = "BundleData.json";

  void VisitFields(engine::FieldVisitor& visitor) override;
  void Initialization() override;
  void DisposeObject() override;

  void CheckBundle();
  void ReqBundleData(int32_t bundleVersion);
  void UpdateDownloadUI(float progress);
  void UpdateLoadUI(float progress);
  // Would ask before downloading; the gate downloads without asking.
  void ShowPopup();

  bool IsDownloadProgress() const { return m_IsDownloadProgress; }
  const std::string& ProgressText() const;
  float ProgressFraction() const;

  std::string kPROGRESS_BG_IMAGE_PATH = "Textures/BG/Loding_gauge_BG";
  std::string kPROGRESS_IMAGE_PATH = "Textures/BG/Loding_gauge";
  // The static host of the bundle versions; empty: the content server's address.
  std::string m_ContentServerURL;

 private:
  using kRESULT_TYPE = Quillmark::BundleManager::kRESULT_TYPE;

  void ResServerData(bool success);
  void ShowStorePopup();
  void OnBundleResult(kRESULT_TYPE result);
  void DownloadBundle();
  void LoadBundle();
  void CheckNextStep();
  void FinishLoad();
  void ShowProgress(float fraction, const std::string& text);
  void Fatal(int32_t localTextCode);

  engine::Ref<engine::GameObject> m_RootOfProgress;
  engine::Ref<ui::UITexture> m_TextureOfProgressBarBG;
  engine::Ref<ui::UITexture> m_TextureOfProgressBar;
  engine::Ref<ui::UILabel> m_LabelOfCount;
  int32_t m_CurProgressIndex = 0;
  int32_t m_MaxProgressIndex = 0;
  bool m_IsDownloadProgress = false;
  VersionData m_VersionData;
  int64_t m_MaxSize = 0;
  std::vector<int64_t> m_BundleSizes;
};
