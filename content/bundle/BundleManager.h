#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/bundle/BundleDownloadPacket.h"
#include "content/bundle/BundleJsonData.h"
#include "content/bundle/BundleLoadPacket.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/BundleRegistry.h"
#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"

namespace Quillmark {

// Brings the bundles of one bundle version into memory: fetches the bundle list and the
// manifest bundle, compares the manifest with the cache, downloads what is missing,
// loads everything, and keeps the loaded bundles (engine::BundleRegistry::Shared) for
// the rest of the process. Progress is reported step by step through a result code.
class BundleManager : public SingletonGameObject<BundleManager> {
 public:
  QM_CLASS_ENUM_VALUES(kRESULT_TYPE, int32_t, (None, 0), (NeedToAll, 1), (NeedToPart, 2),
                       (ProceedToTheNext, 3), (AlreadyAllExist, 4), (Error, 5))
  using ResultHandler = std::function<void(kRESULT_TYPE)>;

  void Initialization(int32_t bundleVersion, bool isServer, const std::string& address);
  void ReqBundleData(const std::string& listFileName, bool onlyNonCacheBundle,
                     ResultHandler result);
  void ReqBundleDownload(BasedPacket::OnProgressHandler progress);
  void ReqBundleLoad(BasedPacket::OnProgressHandler progress);

  int32_t GetDownloadPacketCount() const { return static_cast<int32_t>(m_DownloadPacket.size()); }
  int32_t GetLoadPacketCount() const { return static_cast<int32_t>(m_LoadPacket.size()); }
  // Bytes of each pending download in the order ReqBundleDownload runs them (last first).
  std::vector<int64_t> GetDownloadSizes() const;
  // Megabytes of all pending downloads, and the same as text with two decimals.
  double GetDownloadSize() const;
  std::string GetDownloadSizeToString() const;
  void ResetDownloadPacket() { m_DownloadPacket.clear(); }
  void ResetLoadPacket() { m_LoadPacket.clear(); }

  // An entry of a loaded bundle by its full entry name; none when either is missing.
  std::optional<std::vector<uint8_t>> LoadBundleObject(const std::string& bundleName,
                                                       const std::string& assetName) const;

  // The manifest address recorded for a version, empty when there is none.
  static std::string GetCachingBundleInfo(int32_t bundleVersion, const std::string& fileName);
  static void ClearCache(int32_t bundleVersion);

  // Reports Error and forgets the callback, so later answers of the check are not reported.
  void ResError();
  void DisposeObject() override;

  const std::string& GetURL() const { return m_URL; }

 private:
  void Report(kRESULT_TYPE result);
  void ResBundleData(const std::string& error, const std::vector<uint8_t>& bytes);
  void ResManifest(bool error, std::shared_ptr<const engine::LoadedBundle> manifestBundle);
  void QueueManifest(const engine::BundleManifest& manifest);
  void ResDownload(bool error, const std::string& bundleName, const engine::BundleHash& hash);
  void ResLoad(bool error, const std::string& bundleName,
               std::shared_ptr<const engine::LoadedBundle> bundle);
  void WriteManifestURL() const;
  std::shared_ptr<BundleDownloadPacket> MakeDownloadPacket(const std::string& name,
                                                           const engine::BundleHash& hash,
                                                           bool autoRelease);
  std::shared_ptr<BundleLoadPacket> MakeLoadPacket(const std::string& name,
                                                   const engine::BundleHash& hash);

  BundleJsonData m_BundleData;
  ResultHandler m_Result;
  int32_t m_BundleVersion = 0;
  std::string m_URL;
  bool m_IsOnlyNoneCacheBundle = false;
  std::vector<std::shared_ptr<BundleDownloadPacket>> m_DownloadPacket;
  std::vector<std::shared_ptr<BundleLoadPacket>> m_LoadPacket;
  engine::BundleRegistry& m_DicBundle = engine::BundleRegistry::Shared();
};

}  // namespace Quillmark
