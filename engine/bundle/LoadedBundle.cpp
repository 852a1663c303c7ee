/*
 * Turns archive bytes into a shared bundle that answers reads by entry name. Both factories end in
 * BundleArchive::Parse, so a bundle exists only with a valid archive; they differ in who supplies
 * the hash.
 */
#include "engine/bundle/LoadedBundle.h"

namespace engine {

std::shared_ptr<LoadedBundle> LoadedBundle::FromBytes(std::string name,
                                                      std::vector<uint8_t> bytes) {
  // Must come before the bytes are moved away on the next line.
  const BundleHash hash = BundleHash::Of(bytes);
  return FromCheckedBytes(std::move(name), hash, std::move(bytes));
}

std::shared_ptr<LoadedBundle> LoadedBundle::FromCheckedBytes(std::string name,
                                                             const BundleHash& hash,
                                                             std::vector<uint8_t> bytes) {
  std::optional<BundleArchive> archive = BundleArchive::Parse(std::move(bytes));
  if (!archive) return nullptr;
  return std::shared_ptr<LoadedBundle>(
      new LoadedBundle(std::move(name), hash, std::move(*archive)));
}

// The index is built from m_Archive, not from the moved-from parameter, so m_Archive must stay
// declared before m_Index.
LoadedBundle::LoadedBundle(std::string name, BundleHash hash, BundleArchive archive)
    : m_Name(std::move(name)),
      m_Hash(hash),
      m_Archive(std::move(archive)),
      m_Index(m_Archive.Names()) {}

std::optional<std::vector<uint8_t>> LoadedBundle::Read(std::string_view entry) const {
  std::optional<std::span<const uint8_t>> bytes = m_Archive.Entry(entry);
  if (!bytes) return std::nullopt;
  // A copy, so the result does not depend on the bundle staying loaded.
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

}  // namespace engine
