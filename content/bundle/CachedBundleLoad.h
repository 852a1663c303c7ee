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

// Moves a finished download into the cache when `received` (its bytes' hash, taken as they
// arrived) is the expected hash, and checks it is a bundle. With `keepBundle` the bundle is
// read and parsed into `bundle`; without, only its index is read, as nothing keeps it.
// Answers the error text, empty on success. Logs nothing, so the transfer's thread runs it.
std::string CommitDownloadedBundle(const std::string& name, const engine::BundleHash& hash,
                                   const engine::BundleHash& received,
                                   const std::filesystem::path& file, bool keepBundle,
                                   std::shared_ptr<const engine::LoadedBundle>& bundle);

}  // namespace Quillmark
