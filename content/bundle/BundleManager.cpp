/*
 * Takes a bundle version from its list to loaded bundles through a chain of queued packets. The
 * list names the manifest bundle, and the manifest is compared with the cache and the registry to
 * fill two vectors of pending packets. One stored callback reports the outcome; the caller then
 * starts the downloads and, after them, the loads. A finished download adds its own load packet.
 * Initialization has to come first, since the addresses are built on the URL it sets.
 */
#include "content/bundle/BundleManager.h"

#include <cstdio>

#include "content/packet/BytesPacket.h"
#include "content/packet/PacketManager.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/BundleName.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "framework/core/BindToOwner.h"

namespace Quillmark {
namespace {

constexpr double kByteToMegabyte = 1.0 / (1024.0 * 1024.0);

std::string WithLastSlash(const std::string& address) {
  return address.ends_with('/') ? address : address + "/";
}

}  // namespace

void BundleManager::Initialization(int32_t bundleVersion, bool isServer,
                                   const std::string& address) {
  // A refused call returns before the assignments, so an earlier URL and version stay in force.
  if (!isServer) {
    // Bundles always come from the content server here; there is no local bundle folder.
    engine::Log::Error("[ BundleManager]::Initialization ] Local bundles are not supported");
    return;
  }
  if (address.empty()) {
    engine::Log::Error("[ BundleManager]::Initialization ] Empty URL");
    return;
  }
  // The address "base" with version 12 gives "base/AOS/12/". File names are appended to it
  // directly, so the last slash is required.
  m_URL = WithLastSlash(address) + "AOS/" + std::to_string(bundleVersion) + "/";
  m_BundleVersion = bundleVersion;
}

void BundleManager::ReqBundleData(const std::string& listFileName, bool onlyNonCacheBundle,
                                  ResultHandler result) {
  m_IsOnlyNoneCacheBundle = onlyNonCacheBundle;
  // The same callback serves the list, the downloads and the loads. It stays until an error, a
  // dispose or the next request.
  m_Result = std::move(result);
  auto packet = std::make_shared<BytesPacket>(Quillmark::BindToOwner(
      *this, [this](const std::string& error, const std::vector<uint8_t>& bytes) {
        ResBundleData(error, bytes);
      }));
  packet->SetPath(m_URL + listFileName);
  PacketManager::Instance()->AddPacket(std::move(packet));
}

void BundleManager::ResBundleData(const std::string& error, const std::vector<uint8_t>& bytes) {
  if (!error.empty()) {
    engine::Log::Error("BundleManager: bundle list not fetched: " + error);
    ResError();
    return;
  }
  std::optional<BundleJsonData> list =
      BundleJsonData::Parse(std::string(bytes.begin(), bytes.end()));
  if (!list) {
    ResError();
    return;
  }
  // Stored before the next steps because the address record and the manifest packet both take the
  // name and hash from this member.
  m_BundleData = std::move(*list);
  WriteManifestURL();
  auto packet = std::make_shared<BundleDownloadPacket>(
      m_BundleData.MANIFEST_NAME, m_URL + m_BundleData.MANIFEST_NAME,
      Quillmark::BindToOwner(*this, [this](bool failed, const std::string&, const std::string&,
                                           const engine::BundleHash&,
                                           std::shared_ptr<const engine::LoadedBundle> bundle) {
        ResManifest(failed, std::move(bundle));
      }));
  packet->SetHash(m_BundleData.ManifestHash());
  // With auto-release on, success would come without the bundle, and ResManifest has to read the
  // manifest entry from it.
  packet->SetBundleAutoRelease(false);
  PacketManager::Instance()->AddPacket(std::move(packet));
}

void BundleManager::ResManifest(bool error,
                                std::shared_ptr<const engine::LoadedBundle> manifestBundle) {
  std::optional<engine::BundleManifest> manifest;
  if (!error && manifestBundle) {
    std::optional<std::vector<uint8_t>> text =
        manifestBundle->Read(engine::BundleManifest::kEntryName);
    if (text) manifest = engine::BundleManifest::Parse(std::string(text->begin(), text->end()));
  }
  // A failed download, a bundle without the manifest entry and an unparsable manifest all end
  // here.
  if (!manifest) {
    engine::Log::Error("BundleManager: manifest bundle not fetched or unreadable");
    ResError();
    return;
  }
  QueueManifest(*manifest);
}

void BundleManager::QueueManifest(const engine::BundleManifest& manifest) {
  // The manifest bundle goes in first under its own hash, so that pruning spares it along with the
  // bundles it lists.
  std::map<std::string, engine::BundleHash, std::less<>> keep{
      {m_BundleData.MANIFEST_NAME, m_BundleData.ManifestHash()}};
  for (const auto& bundle : manifest.bundles) keep[bundle.name] = bundle.hash;
  engine::BundleCache::Prune(keep);

  for (const auto& [name, hash] : manifest.bundles) {
    const bool cached = engine::BundleCache::IsCached(name, hash);
    std::shared_ptr<const engine::LoadedBundle> loaded = m_DicBundle.Find(name);
    // A cached bundle needs no work if the caller only wants the cache filled, or if the registry
    // already holds this same hash. A copy loaded under another hash does not count, so the cached
    // one is queued to replace it.
    if (cached && (m_IsOnlyNoneCacheBundle || (loaded && loaded->Hash() == hash))) continue;
    if (cached) {
      m_LoadPacket.push_back(MakeLoadPacket(name, hash));
    } else {
      // Auto-release is on because the downloaded bundle is read back later by the load packet
      // that ResDownload adds.
      m_DownloadPacket.push_back(MakeDownloadPacket(name, hash, true));
    }
  }
  // Of three bundles, three missing give NeedToAll and one or two give NeedToPart. With none
  // missing, waiting loads give None, and nothing to do gives AlreadyAllExist.
  if (!m_DownloadPacket.empty()) {
    Report(m_DownloadPacket.size() == manifest.bundles.size() ? kRESULT_TYPE::NeedToAll
                                                              : kRESULT_TYPE::NeedToPart);
  } else {
    Report(m_LoadPacket.empty() ? kRESULT_TYPE::AlreadyAllExist : kRESULT_TYPE::None);
  }
}

void BundleManager::ReqBundleDownload(BasedPacket::OnProgressHandler progress) {
  for (auto it = m_DownloadPacket.rbegin(); it != m_DownloadPacket.rend(); ++it) {
    const std::string& name = (*it)->GetBundleName();
    (*it)->SetProgressCallback(progress);
    // A bundle still loaded under this name is unloaded and its cache entries cleared before the
    // download is queued, so the later load does not meet the older copy.
    if (m_DicBundle.Contains(name)) {
      m_DicBundle.Unload(name);
      engine::BundleCache::ClearAll(name);
    }
    PacketManager::Instance()->AddPacket(*it);
  }
  // The queue was handed shared pointers, so clearing the vector only keeps a second call from
  // queuing the same packets again.
  m_DownloadPacket.clear();
}

void BundleManager::ResDownload(bool error, const std::string& bundleName,
                                const engine::BundleHash& hash) {
  if (error) {
    // A failed download reports a zero hash, so the cache can only be cleared by name.
    if (!bundleName.empty()) engine::BundleCache::ClearAll(bundleName);
    ResError();
    return;
  }
  // Loads gather here until ReqBundleLoad, which queues only those present when it is called; it
  // belongs after the last download.
  m_LoadPacket.push_back(MakeLoadPacket(bundleName, hash));
  Report(kRESULT_TYPE::ProceedToTheNext);
}

void BundleManager::ReqBundleLoad(BasedPacket::OnProgressHandler progress) {
  // If A, B and C were downloaded as C, B, A, their loads were appended in that order, and walking
  // backwards queues A, B, C.
  for (auto it = m_LoadPacket.rbegin(); it != m_LoadPacket.rend(); ++it) {
    (*it)->SetProgressCallback(progress);
    PacketManager::Instance()->AddPacket(*it);
  }
  m_LoadPacket.clear();
}

void BundleManager::ResLoad(bool error, const std::string& bundleName,
                            std::shared_ptr<const engine::LoadedBundle> bundle) {
  if (error || !bundle) {
    // Clearing the cached copy makes the next check find the bundle missing and download it again,
    // instead of failing on the same file.
    if (!bundleName.empty()) engine::BundleCache::ClearAll(bundleName);
    ResError();
    return;
  }
  // Added before the report, so the callback can already read the bundle through LoadBundleObject.
  m_DicBundle.Add(std::move(bundle));
  Report(kRESULT_TYPE::ProceedToTheNext);
}

std::shared_ptr<BundleDownloadPacket> BundleManager::MakeDownloadPacket(
    const std::string& name, const engine::BundleHash& hash, bool autoRelease) {
  auto packet = std::make_shared<BundleDownloadPacket>(
      name, m_URL + name,
      Quillmark::BindToOwner(*this, [this](bool error, const std::string& bundleName,
                                           const std::string&, const engine::BundleHash& bundleHash,
                                           std::shared_ptr<const engine::LoadedBundle>) {
        ResDownload(error, bundleName, bundleHash);
      }));
  packet->SetHash(hash);
  packet->SetBundleAutoRelease(autoRelease);
  return packet;
}

std::shared_ptr<BundleLoadPacket> BundleManager::MakeLoadPacket(const std::string& name,
                                                                const engine::BundleHash& hash) {
  auto packet = std::make_shared<BundleLoadPacket>(
      name, m_URL + name,
      Quillmark::BindToOwner(*this, [this](bool error, const std::string& bundleName,
                                           std::shared_ptr<const engine::LoadedBundle> bundle) {
        ResLoad(error, bundleName, std::move(bundle));
      }));
  packet->SetHash(hash);
  packet->SetBundleAutoRelease(false);
  return packet;
}

std::vector<int64_t> BundleManager::GetDownloadSizes() const {
  std::vector<int64_t> sizes;
  for (auto it = m_DownloadPacket.rbegin(); it != m_DownloadPacket.rend(); ++it) {
    sizes.push_back(m_BundleData.SizeOf((*it)->GetBundleName()));
  }
  return sizes;
}

// Bundles without a usable size count as 0, so the sum can be lower than the real transfer. Sizes
// of 1572864 and 524288 bytes give 2 megabytes, shown as "2.00".
double BundleManager::GetDownloadSize() const {
  double bytes = 0;
  for (int64_t size : GetDownloadSizes()) bytes += static_cast<double>(size);
  return bytes * kByteToMegabyte;
}

std::string BundleManager::GetDownloadSizeToString() const {
  char text[64];
  std::snprintf(text, sizeof(text), "%.2f", GetDownloadSize());
  return text;
}

std::optional<std::vector<uint8_t>> BundleManager::LoadBundleObject(
    const std::string& bundleName, const std::string& assetName) const {
  std::shared_ptr<const engine::LoadedBundle> bundle = m_DicBundle.Find(bundleName);
  if (!bundle) return std::nullopt;
  return bundle->Read(assetName);
}

// Records the manifest address in a folder named after the version, where GetCachingBundleInfo
// finds it and ClearCache deletes it.
void BundleManager::WriteManifestURL() const {
  engine::Files::WriteText(std::to_string(m_BundleVersion) + "/" + m_BundleData.MANIFEST_NAME,
                           m_URL + m_BundleData.MANIFEST_NAME);
}

std::string BundleManager::GetCachingBundleInfo(int32_t bundleVersion,
                                                const std::string& fileName) {
  // The name becomes part of a path, so one that is not plain is refused before a file is looked
  // up.
  if (!engine::IsPlainBundleName(fileName)) return {};
  const std::string path = std::to_string(bundleVersion) + "/" + fileName;
  if (!engine::Files::Exists(path)) return {};
  return engine::Files::ReadText(path).value_or("");
}

void BundleManager::ClearCache(int32_t bundleVersion) {
  // Zero is the version's value before Initialization, so it is not taken as a folder to delete.
  if (bundleVersion != 0) engine::Files::Delete(std::to_string(bundleVersion));
}

void BundleManager::Report(kRESULT_TYPE result) {
  if (m_Result) m_Result(result);
}

void BundleManager::ResError() {
  // The callback is moved out and the member cleared before the call, so a handler that starts a
  // new ReqBundleData keeps the callback it just set.
  ResultHandler result = std::move(m_Result);
  m_Result = nullptr;
  if (result) result(kRESULT_TYPE::Error);
}

// Disposing the pending packets makes them drop their handlers before the vectors let them go. The
// registry is shared, so unloading empties it for its other users too, while a bundle someone
// still holds by shared pointer stays alive.
void BundleManager::DisposeObject() {
  m_BundleData = {};
  m_Result = nullptr;
  for (const auto& packet : m_DownloadPacket) packet->DisposePacket();
  for (const auto& packet : m_LoadPacket) packet->DisposePacket();
  m_DownloadPacket.clear();
  m_LoadPacket.clear();
  m_DicBundle.UnloadAll();
  SingletonGameObject<BundleManager>::DisposeObject();
}

}  // namespace Quillmark
