#pragma once

#include <filesystem>

#include "engine/resources/AssetSource.h"

namespace engine {

// The resource folder, indexed once when made (Rescan to pick up changes).
class ResourceFolder final : public AssetSource {
 public:
  explicit ResourceFolder(std::filesystem::path root = DefaultRoot());

  // $SHELTER_RESOURCES when set, else the repository's assets/Resources.
  static std::filesystem::path DefaultRoot();

  void Rescan();
  const std::filesystem::path& Root() const { return m_Root; }

  const AssetIndex& Index() const override { return m_Index; }
  std::optional<std::vector<uint8_t>> Read(std::string_view entry) const override;
  std::string Describe() const override { return "resource folder " + m_Root.string(); }

 private:
  std::filesystem::path m_Root;
  AssetIndex m_Index;
};

}  // namespace engine
