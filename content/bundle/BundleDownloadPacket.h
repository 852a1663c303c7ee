#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/bundle/BundlePacketBase.h"
#include "engine/bundle/LoadedBundle.h"

namespace Quillmark {

// Fetches a bundle into the cache: a cached copy of the same name and hash is taken as
// it is; otherwise the bundle is downloaded to a temporary file, hashed as it arrives and
// renamed into the cache only when the hash matches. Any failure stops the whole queue
// (PacketManager::ResDownloadError) and is reported as (true, name, "", zero hash, none).
class BundleDownloadPacket : public BundlePacketBase {
 public:
  using ResultHandler = std::function<void(
      bool error, const std::string& bundleName, const std::string& address,
      const engine::BundleHash& hash, std::shared_ptr<const engine::LoadedBundle> bundle)>;

  BundleDownloadPacket(std::string bundleName, std::string address, ResultHandler result)
      : BundlePacketBase(std::move(bundleName), std::move(address)), m_Result(std::move(result)) {}

  // With auto-release on, success reports no bundle: it waits in the cache for its load.
  engine::Task Execute(std::function<void()> onComplete) override;
  void DisposePacket() override;

 private:
  // Transfers, hashes and commits the bundle; an empty `error` is success, with the bundle
  // kept in `bundle` without auto-release.
  engine::Task Download(std::shared_ptr<const engine::LoadedBundle>& bundle, std::string& error);
  void StopQueue(const std::string& error);

  ResultHandler m_Result;
};

}  // namespace Quillmark
