/*
 * Does the file work of bundles away from the frame loop: one function reads and parses a cached
 * bundle on a worker, the other commits a finished download and checks its form.
 */
#include "content/bundle/CachedBundleLoad.h"

#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleCache.h"
#include "engine/core/WorkerThreadTask.h"
#include "engine/io/MappedFile.h"
#include "engine/io/ReadWholeFile.h"

namespace Quillmark {

engine::Task LoadCachedBundle(std::string name, engine::BundleHash hash, CachedBundleLoad& out) {
  bool stale = false;
  // The lambda captures by reference; this is sound because the coroutine's frame holds name, hash
  // and stale while it awaits the work.
  engine::Task work = engine::RunOnWorkerThread([&] {
    engine::BundleCache::CheckedRead read = engine::BundleCache::ReadChecked(name, hash);
    stale = read.stale;
    if (!read.bytes) return;
    // Set before parsing, so a file that matches its hash but is no bundle shows as cached without
    // a bundle. The download packet then reports an error instead of fetching the same bytes
    // again.
    out.cached = true;
    out.bundle = engine::LoadedBundle::FromCheckedBytes(name, hash, std::move(*read.bytes));
  });
  co_await work;
  if (stale) engine::BundleCache::RemoveStale(name, hash);
}

std::string CommitDownloadedBundle(const std::string& name, const engine::BundleHash& hash,
                                   const engine::BundleHash& received,
                                   const std::filesystem::path& file, bool keepBundle,
                                   std::shared_ptr<const engine::LoadedBundle>& bundle) {
  std::string error;
  std::optional<std::filesystem::path> cached =
      engine::BundleCache::CommitDownload(name, hash, received, file, error);
  if (!cached) return error;
  if (keepBundle) {
    std::optional<std::vector<uint8_t>> bytes = engine::ReadWholeFile(*cached);
    if (bytes) bundle = engine::LoadedBundle::FromCheckedBytes(name, hash, std::move(*bytes));
    return bundle ? "" : "not a bundle file";
  }
  const engine::MappedFile mapped(*cached);
  return mapped.IsOpen() && engine::BundleArchive::IsWellFormed(mapped.Bytes())
             ? ""
             : "not a bundle file";
}

}  // namespace Quillmark
