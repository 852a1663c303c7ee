#include "content/bundle/BundleDownloadPacket.h"

#include "engine/http/WebRequest.h"
#include "content/packet/PacketManager.h"
#include "engine/bundle/BundleCache.h"
#include "engine/core/Log.h"

namespace Quillmark {

engine::Task BundleDownloadPacket::Download(std::shared_ptr<const engine::LoadedBundle>& bundle,
                                            std::string& error) {
  std::optional<std::filesystem::path> file = engine::BundleCache::TemporaryFile(GetBundleName());
  if (!file) {
    error = "bundle name refused";
    co_return;
  }
  std::optional<std::vector<uint8_t>> bytes;
  {
    engine::WebRequest::Options options;
    options.url = GetPath();
    options.downloadFile = *file;
    engine::WebRequest request(std::move(options));
    request.Send();
    while (!request.IsDone()) {
      InvokeProgress(request.Progress());
      co_await engine::NextFrame();
      request.Poll();
    }
    error = request.Error();
  }
  if (error.empty()) {
    bytes = engine::BundleCache::CommitDownload(GetBundleName(), GetHash(), *file, error);
  } else {
    std::error_code ignored;
    std::filesystem::remove(*file, ignored);
  }
  if (bytes) bundle = engine::LoadedBundle::FromBytes(GetBundleName(), std::move(*bytes));
  if (bytes && !bundle) error = "not a bundle file";
}

engine::Task BundleDownloadPacket::Execute(std::function<void()> onComplete) {
  std::shared_ptr<const engine::LoadedBundle> bundle;
  std::string error;
  if (std::optional<std::vector<uint8_t>> cached =
          engine::BundleCache::Read(GetBundleName(), GetHash())) {
    bundle = engine::LoadedBundle::FromBytes(GetBundleName(), std::move(*cached));
    if (!bundle) error = "cached file is not a bundle";
  } else {
    // A named task: GCC 12 may destroy the temporaries of a co_await operand twice.
    engine::Task download = Download(bundle, error);
    co_await download;
  }
  if (!bundle) {
    StopQueue(error);
    co_return;  // the queue is cleared: no completion to call
  }
  InvokeProgress(1.0f);
  if (m_Result)
    m_Result(false, GetBundleName(), GetPath(), GetHash(), IsAutoRelease() ? nullptr : bundle);
  if (onComplete) onComplete();
}

void BundleDownloadPacket::StopQueue(const std::string& error) {
  engine::Log::Error("bundle download '" + GetBundleName() + "' from " + GetPath() +
                     " failed: " + error);
  // Clearing the queue disposes this packet, so the report keeps its own copies.
  PacketManager::Instance()->ResDownloadError([result = m_Result, name = GetBundleName()] {
    if (result) result(true, name, "", engine::BundleHash{}, nullptr);
  });
}

void BundleDownloadPacket::DisposePacket() {
  BasedPacket::DisposePacket();
  m_Result = nullptr;
}

}  // namespace Quillmark
