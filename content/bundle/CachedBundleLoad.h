#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/bundle/BundleHash.h"
#include "engine/bundle/LoadedBundle.h"
#include "engine/core/Task.h"

namespace Quillmark {

struct CachedBundleLoad {
  bool cached = false;  // a file matching the hash was in the cache
  std::shared_ptr<const engine::LoadedBundle> bundle;
};

// Reads a cached bundle, checks its hash once and parses it on a worker thread; a stale
// file is removed afterwards on the main thread. `out` must outlive the task.
engine::Task LoadCachedBundle(std::string name, engine::BundleHash hash, CachedBundleLoad& out);

// Checks a finished download against its hash, moves it into the cache and parses it on a worker
// thread. Without `keepBundle` the parsed bundle is also let go there, so a large one is not freed
// in a frame; `bundled` then tells it parsed. `bundled`, `bundle` and `error` must outlive the
// task.
engine::Task CommitDownloadedBundle(std::string name, engine::BundleHash hash,
                                    std::filesystem::path file, bool keepBundle, bool& bundled,
                                    std::shared_ptr<const engine::LoadedBundle>& bundle,
                                    std::string& error);

}  // namespace Quillmark
