#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/bundle/BundlePacketBase.h"
#include "engine/bundle/LoadedBundle.h"

namespace Quillmark {

// Fetches a bundle into the cache: a cached copy of the same name and hash is taken as
// it is; otherwise the bundle is downloaded to a temporary file, checked against the
// hash and only then renamed into the cache. Any failure stops the whole queue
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
  // `bundled`: the download parsed as a bundle (kept in `bundle` without auto-release).
  engine::Task Download(bool& bundled, std::shared_ptr<const engine::LoadedBundle>& bundle,
                        std::string& error);
  void StopQueue(const std::string& error);

  ResultHandler m_Result;
};

}  // namespace Quillmark
