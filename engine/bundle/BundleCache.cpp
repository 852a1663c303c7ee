/*
 * Maps a bundle name and hash to a file path and does all cache work on the file system through
 * it, with no state in memory. A download goes from TemporaryFile, where the caller writes it, to
 * CommitDownload, which renames it to its hash or removes it. Reading hashes the file again each
 * time; Read joins ReadChecked and RemoveStale for callers that need no split between checking and
 * removing.
 */
#include "engine/bundle/BundleCache.h"

#include <system_error>

#include "engine/bundle/BundleName.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/ReadWholeFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "BundleCache";
constexpr std::string_view kTemporaryName = ".download";

std::string FolderOf(std::string_view name) {
  return std::string(kFolder) + "/" + std::string(name);
}

// The lookups and CommitDownload get their path here, so a name that is not plain ends as a miss
// and never becomes part of a path.
std::optional<std::string> EntryOf(std::string_view name, const BundleHash& hash) {
  if (!IsPlainBundleName(name)) return std::nullopt;
  return FolderOf(name) + "/" + hash.ToString();
}

}  // namespace

bool BundleCache::IsCached(std::string_view name, const BundleHash& hash) {
  std::optional<std::string> entry = EntryOf(name, hash);
  return entry && Files::Exists(*entry);
}

std::optional<std::vector<uint8_t>> BundleCache::Read(std::string_view name,
                                                      const BundleHash& hash) {
  CheckedRead read = ReadChecked(name, hash);
  if (read.stale) RemoveStale(name, hash);
  return std::move(read.bytes);
}

BundleCache::CheckedRead BundleCache::ReadChecked(std::string_view name, const BundleHash& hash) {
  std::optional<std::string> entry = EntryOf(name, hash);
  std::optional<fs::path> file = entry ? Files::Resolve(*entry) : std::nullopt;
  // A missing or unreadable file is a plain miss: stale stays false and nothing gets removed.
  if (!file) return {};
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(*file);
  if (!bytes) return {};
  if (BundleHash::Of(*bytes) != hash) return {std::nullopt, true};
  return {std::move(bytes), false};
}

void BundleCache::RemoveStale(std::string_view name, const BundleHash& hash) {
  std::optional<std::string> entry = EntryOf(name, hash);
  if (!entry) return;
  Log::Warning("bundle cache: '" + *entry + "' no longer matches its hash; removed");
  Files::Delete(*entry);
}

std::optional<fs::path> BundleCache::TemporaryFile(std::string_view name) {
  if (!IsPlainBundleName(name) || !Files::CreateFolder(FolderOf(name))) return std::nullopt;
  // The file lies in the folder of the final entry, so the commit is a rename within one folder.
  // Its name cannot clash with an entry, as those are 32 hexadecimal digits.
  return Files::Resolve(FolderOf(name) + "/" + std::string(kTemporaryName));
}

std::optional<fs::path> BundleCache::CommitDownload(std::string_view name, const BundleHash& hash,
                                                    const BundleHash& received,
                                                    const fs::path& file, std::string& error) {
  std::optional<std::string> entry = EntryOf(name, hash);
  std::optional<fs::path> target = entry ? Files::Resolve(*entry) : std::nullopt;
  std::error_code ignored;
  // The two refusals and a failed rename all fall through to the removal below; only a successful
  // rename returns early, since by then the file has its final name.
  if (!target) {
    error = "no cache entry for the bundle name";
  } else if (received != hash) {
    error = "hash mismatch: expected " + hash.ToString() + ", got " + received.ToString();
  } else {
    std::error_code renamed;
    fs::rename(file, *target, renamed);
    if (!renamed) return target;
    error = "cannot move the download into the cache: " + renamed.message();
  }
  fs::remove(file, ignored);
  return std::nullopt;
}

void BundleCache::ClearAll(std::string_view name) {
  // Without this check a name such as ".." would delete outside the cache folder.
  if (IsPlainBundleName(name)) Files::Delete(FolderOf(name));
}

void BundleCache::Prune(const std::map<std::string, BundleHash, std::less<>>& keep) {
  if (!Files::Exists(kFolder)) return;
  std::optional<std::vector<std::string>> names = Files::List(kFolder);
  if (!names) return;
  for (const std::string& name : *names) {
    auto kept = keep.find(name);
    if (kept == keep.end()) {
      Files::Delete(FolderOf(name));
      continue;
    }
    const std::string keptFile = kept->second.ToString();
    // Under a kept name, whatever is listed goes unless it equals the kept hash text, a leftover
    // temporary file included. A folder that cannot be listed counts as empty and stays as it is.
    for (const std::string& file :
         Files::List(FolderOf(name)).value_or(std::vector<std::string>{})) {
      if (file != keptFile) Files::Delete(FolderOf(name) + "/" + file);
    }
  }
}

}  // namespace engine
