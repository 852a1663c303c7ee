/*
 * Turns a source tree into one archive per listed bundle, plus a manifest archive and a JSON list
 * of sizes. The tree is first read completely into memory, grouped by bundle and then by entry
 * name; after that the version's folder is emptied and written. The table from BundleSources
 * drives both halves: it decides where a file belongs, and it fixes the order in which bundles are
 * built and recorded. Hashes and sizes gathered while writing feed the manifest and the list, so
 * those two come last.
 */
#include "tools/bundle_builder/BundleBuilder.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/json/Json.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::vector<uint8_t>>;

// The added slash makes the match cover a whole folder name: "Data/x.json" belongs to Data, while
// "DataOld/x.json" does not. A file lying directly in Textures/ matches nothing and gives null.
// The pointer refers into the static table, so it stays valid.
const BundleSource* SourceOf(const std::string& relativePath) {
  for (const BundleSource& source : BundleSources()) {
    if (relativePath.starts_with(source.folder + "/")) return &source;
  }
  return nullptr;
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A file that failed to open has its fail bit set, which makes both tests false. An empty file
  // passes and gives no bytes.
  return in.good() || in.eof();
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the state is tested lets a failed write of buffered bytes, such as on a full
  // disk, show up in the result.
  return static_cast<bool>(out.flush());
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  return WriteFile(path,
                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Hidden files (".DS_Store", editor swap files) are not content.
bool IsHidden(const fs::path& path) {
  return path.filename().string().starts_with(".");
}

// Fills bundles as bundle name, then entry name, then bytes. With the prefix "P/",
// Scripts/VALUE.json is stored as bundles["scripts"]["P/Scripts/VALUE.json"]. The first
// unacceptable file ends the walk with false and a reason.
bool CollectEntries(const BuildOptions& options, std::map<std::string, Entries>& bundles,
                    std::string& error) {
  std::error_code code;
  if (!fs::is_directory(options.sourceRoot, code)) {
    error = "no bundle source folder at " + options.sourceRoot.string();
    return false;
  }
  // The error_code forms report a listing failure through code instead of throwing; the loop then
  // stops and the check after it turns the code into the error.
  for (fs::recursive_directory_iterator it(options.sourceRoot, code), end; !code && it != end;
       it.increment(code)) {
    // A link could pack a file from outside the tree, and a linked folder is never entered.
    if (it->is_symlink()) {
      error = "links are not content: " +
              it->path().lexically_relative(options.sourceRoot).generic_string();
      return false;
    }
    // Skipping a directory here does not keep the iterator from entering it. The hidden test looks
    // at the last name alone, so an ordinary file inside a dot folder still goes through the
    // checks below.
    if (it->is_directory() || IsHidden(it->path())) continue;
    const std::string relative = it->path().lexically_relative(options.sourceRoot).generic_string();
    const BundleSource* source = SourceOf(relative);
    const std::string entry = options.entryPrefix + relative;
    std::vector<uint8_t> bytes;
    // The name is checked with its prefix, so an unusable prefix is refused here too. This test
    // must come before source is dereferenced, as SourceOf may have given null.
    if (!it->is_regular_file() || !source || !engine::IsValidEntryName(entry)) {
      error = "file in no bundle folder, or not a plain file: " + relative;
      return false;
    }
    if (!ReadFile(it->path(), bytes)) {
      error = "cannot read " + relative;
      return false;
    }
    bundles[source->bundle][entry] = std::move(bytes);
  }
  if (code) error = "cannot list the bundle sources: " + code.message();
  return !code;
}

// Needs a size for every listed bundle, since at() throws on a missing one; WriteBundles calls it
// after its loop has filled them all.
std::string BundleListText(const BuildResult& result) {
  engine::Json sizes = engine::Json::object();
  uint64_t total = 0;
  for (const BundleSource& source : BundleSources()) {
    sizes[source.bundle] = result.sizes.at(source.bundle);
    total += result.sizes.at(source.bundle);
  }
  engine::Json list{{"MANIFEST_NAME", result.manifestName},
                    {"HASH", result.manifestName},
                    {"BUNDLE_SIZE", sizes},
                    {"TOTAL_SIZE", total}};
  return list.dump(2) + "\n";
}

bool WriteBundles(const fs::path& folder, const std::map<std::string, Entries>& bundles,
                  BuildResult& result) {
  engine::BundleManifest manifest;
  for (const BundleSource& source : BundleSources()) {
    auto found = bundles.find(source.bundle);
    const std::vector<uint8_t> bytes =
        engine::BundleArchive::Build(found == bundles.end() ? Entries{} : found->second);
    const engine::BundleHash hash = engine::BundleHash::Of(bytes);
    if (!WriteFile(folder / source.bundle, bytes)) return false;
    // The manifest follows the table's order, so reordering the table changes the manifest's bytes
    // and with them its name.
    manifest.bundles.push_back({source.bundle, hash});
    result.hashes[source.bundle] = hash;
    result.sizes[source.bundle] = bytes.size();
  }
  const std::string text = manifest.ToText();
  const std::vector<uint8_t> manifestBytes = engine::BundleArchive::Build(
      {{std::string(engine::BundleManifest::kEntryName), {text.begin(), text.end()}}});
  // The hash names the manifest bundle and is also the list's HASH of it.
  result.manifestName = engine::BundleHash::Of(manifestBytes).ToString();
  return WriteFile(folder / result.manifestName, manifestBytes) &&
         WriteFile(folder / "BundleData.json", BundleListText(result));
}

}  // namespace

const std::vector<BundleSource>& BundleSources() {
  static const std::vector<BundleSource> sources{
      {"atlas", "Atlas"},
      {"bg", "Textures/BG"},
      {"character", "Textures/Character"},
      {"costume", "Textures/Costume"},
      {"data", "Data"},
      {"illust", "Textures/Illust"},
      {"lobby", "Textures/Lobby"},
      {"scripts", "Scripts"},
      {"sounds", "Sounds"},
      {"schedule", "Textures/Schedule"},
      {"tutorial", "Textures/Tutorial"},
      {"screeneffect", "Textures/ScreenEffect"},
  };
  return sources;
}

BuildResult BuildBundles(const BuildOptions& options) {
  BuildResult result;
  if (options.bundleVersion < 0) {
    result.error = "the version must not be negative";
    return result;
  }
  std::map<std::string, Entries> bundles;
  // Sources are collected before anything is removed, so a bad source file leaves the earlier
  // output of this version in place.
  if (!CollectEntries(options, bundles, result.error)) return result;
  const fs::path folder = options.contentFolder / "AOS" / std::to_string(options.bundleVersion);
  std::error_code code;
  fs::remove_all(folder, code);
  fs::create_directories(folder, code);
  if (code) {
    result.error = "cannot make " + folder.string() + ": " + code.message();
    return result;
  }
  result.ok = WriteBundles(folder, bundles, result);
  if (!result.ok) result.error = "cannot write into " + folder.string();
  return result;
}

}  // namespace tools
