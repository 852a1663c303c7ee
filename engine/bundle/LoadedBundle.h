#pragma once

#include <memory>
#include <string>

#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleHash.h"
#include "engine/resources/AssetSource.h"

namespace engine {

// A bundle in memory: its name, its hash and its entries, served as an asset source.
class LoadedBundle : public AssetSource {
 public:
  // None when the bytes are not a well-formed archive.
  static std::shared_ptr<LoadedBundle> FromBytes(std::string name, std::vector<uint8_t> bytes);
  // The same for bytes already checked against their hash, which is not computed again.
  static std::shared_ptr<LoadedBundle> FromCheckedBytes(std::string name, const BundleHash& hash,
                                                        std::vector<uint8_t> bytes);

  const std::string& Name() const { return m_Name; }
  const BundleHash& Hash() const { return m_Hash; }

  const AssetIndex& Index() const override { return m_Index; }
  std::optional<std::vector<uint8_t>> Read(std::string_view entry) const override;
  std::string Describe() const override { return "bundle '" + m_Name + "'"; }

 private:
  LoadedBundle(std::string name, BundleHash hash, BundleArchive archive);

  std::string m_Name;
  BundleHash m_Hash;
  BundleArchive m_Archive;
  AssetIndex m_Index;
};

}  // namespace engine
