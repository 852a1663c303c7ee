/*
 * Serves bundle texts through one shared, replaceable reader. Read and SetReader both go through
 * CurrentReader, so a new reader affects every later Read.
 */
#include "data/tables/BundleText.h"

#include <memory>
#include <utility>

#include "engine/resources/ResourceFolder.h"

namespace {

// The static is built on the first call, even when that call comes from SetReader.
BundleText::Reader& CurrentReader() {
  static BundleText::Reader reader = BundleText::FolderReader(BundleText::DefaultFolder());
  return reader;
}

}  // namespace

std::optional<std::string> BundleText::Read(std::string_view bundle, std::string_view path,
                                            std::string_view extension) {
  return CurrentReader()(bundle, path, extension);
}

void BundleText::SetReader(Reader reader) {
  CurrentReader() = std::move(reader);
}

BundleText::Reader BundleText::FolderReader(std::filesystem::path root) {
  // Shared ownership lets copies of the returned function use one folder object, which lives as
  // long as any copy.
  auto folder = std::make_shared<engine::ResourceFolder>(std::move(root));
  return [folder](std::string_view, std::string_view path,
                  std::string_view extension) -> std::optional<std::string> {
    // Path "Data/CostumeSettings" with extension ".asset" looks up "Data/CostumeSettings.asset".
    std::optional<std::string> entry = folder->Find(std::string(path) + std::string(extension));
    if (!entry) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = folder->Read(*entry);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  };
}

std::filesystem::path BundleText::DefaultFolder() {
  return QM_BUNDLES_DIR;
}
