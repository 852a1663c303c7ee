#include "content/bundle/BundleDownloadPacket.h"

#include "content/bundle/CachedBundleLoad.h"
#include "content/packet/PacketManager.h"
#include "engine/bundle/BackgroundBundleHasher.h"
#include "engine/bundle/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/http/WebRequest.h"

namespace Quillmark {

engine::Task BundleDownloadPacket::Download(std::shared_ptr<const engine::LoadedBundle>& bundle,
                                            std::string& error) {
  std::optional<std::filesystem::path> file = engine::BundleCache::TemporaryFile(GetBundleName());
  if (!file) {
    error = "bundle name refused";
    co_return;
  }
  {
    engine::BackgroundBundleHasher hasher;  // outlives the request, whose thread feeds it
    engine::WebRequest::Options options;
    options.url = GetPath();
    options.downloadFile = *file;
    options.onData = [&hasher](std::span<const uint8_t> bytes) { hasher.Add(bytes); };
    // The commit follows the transfer on its thread, so a small bundle takes one frame.
    options.afterTransfer = [&hasher, &bundle, name = GetBundleName(), hash = GetHash(),
                             keep = !IsAutoRelease(), path = *file] {
      return CommitDownloadedBundle(name, hash, hasher.Finish(), path, keep, bundle);
    };
    engine::WebRequest request(std::move(options));
    request.Send();
    while (!request.IsDone()) {
      InvokeProgress(request.Progress());
      co_await engine::NextFrame();
    }
    error = request.Error();
  }
  if (!error.empty()) {
    std::error_code ignored;
    std::filesystem::remove(*file, ignored);
  }
}

engine::Task BundleDownloadPacket::Execute(std::function<void()> onComplete) {
  std::shared_ptr<const engine::LoadedBundle> bundle;
  std::string error;
  CachedBundleLoad cached;
  // Only a file that is there needs the worker's read and check.
  if (engine::BundleCache::IsCached(GetBundleName(), GetHash())) {
    engine::Task load = LoadCachedBundle(GetBundleName(), GetHash(), cached);
    co_await load;
  }
  if (cached.cached) {
    bundle = cached.bundle;
    if (!bundle) error = "cached file is not a bundle";
  } else {
    engine::Task download = Download(bundle, error);
    co_await download;
  }
  if (!error.empty()) {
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
