#include "content/bundle/CachedBundleLoad.h"

#include "engine/bundle/BundleCache.h"
#include "engine/core/WorkerThreadTask.h"

namespace Quillmark {

engine::Task LoadCachedBundle(std::string name, engine::BundleHash hash, CachedBundleLoad& out) {
  bool stale = false;
  engine::Task work = engine::RunOnWorkerThread([&] {
    engine::BundleCache::CheckedRead read = engine::BundleCache::ReadChecked(name, hash);
    stale = read.stale;
    if (!read.bytes) return;
    out.cached = true;
    out.bundle = engine::LoadedBundle::FromCheckedBytes(name, hash, std::move(*read.bytes));
  });
  co_await work;
  if (stale) engine::BundleCache::RemoveStale(name, hash);
}

engine::Task CommitDownloadedBundle(std::string name, engine::BundleHash hash,
                                    std::filesystem::path file, bool keepBundle, bool& bundled,
                                    std::shared_ptr<const engine::LoadedBundle>& bundle,
                                    std::string& error) {
  engine::Task work = engine::RunOnWorkerThread([&] {
    std::optional<std::vector<uint8_t>> bytes =
        engine::BundleCache::CommitDownload(name, hash, file, error);
    if (!bytes) return;
    std::shared_ptr<const engine::LoadedBundle> parsed =
        engine::LoadedBundle::FromCheckedBytes(name, hash, std::move(*bytes));
    bundled = parsed != nullptr;
    if (!bundled) error = "not a bundle file";
    if (keepBundle) bundle = std::move(parsed);
  });
  co_await work;
}

}  // namespace Quillmark
