#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/BundleHash.h"

namespace engine {

// The download cache of bundles, keyed by name and hash: the file
// "BundleCache/<name>/<hash>" of the data folder (engine/io/Files). A file enters the cache
// only through CommitDownload, after its bytes matched the expected hash, by rename, so
// the cache never holds a partial or unchecked bundle. Names must be plain bundle names;
// any other name is never cached.
class BundleCache {
 public:
  // What a check of a cached file found: its bytes when they match the hash, and whether a
  // file was there that no longer matches (it is left for RemoveStale).
  struct CheckedRead {
    std::optional<std::vector<uint8_t>> bytes;
    bool stale = false;
  };

  static bool IsCached(std::string_view name, const BundleHash& hash);
  // The cached bytes when they still match the hash; a mismatching file is removed.
  static std::optional<std::vector<uint8_t>> Read(std::string_view name, const BundleHash& hash);
  // Read's check without logging or removing anything, so a worker thread may run it.
  static CheckedRead ReadChecked(std::string_view name, const BundleHash& hash);
  // Removes a cached file that ReadChecked found stale, with a warning.
  static void RemoveStale(std::string_view name, const BundleHash& hash);

  // Where a download of the bundle is written before it is checked (parents created).
  static std::optional<std::filesystem::path> TemporaryFile(std::string_view name);
  // Renames a finished download into the cache when `received`, the hash of its bytes taken
  // as they arrived, is the expected hash. Answers the cached file, or none with the reason;
  // the temporary file is gone either way. Logs nothing, so any thread may run it.
  static std::optional<std::filesystem::path> CommitDownload(std::string_view name,
                                                             const BundleHash& hash,
                                                             const BundleHash& received,
                                                             const std::filesystem::path& file,
                                                             std::string& error);

  // Removes every cached version of a name.
  static void ClearAll(std::string_view name);
  // Removes every cached file except the given version of each given name.
  static void Prune(const std::map<std::string, BundleHash, std::less<>>& keep);
};

}  // namespace engine
