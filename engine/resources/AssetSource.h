#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AssetIndex.h"

namespace engine {

// A set of named entries that can be read as bytes: the resource folder, or a loaded
// bundle. Entries are found through the source's index only.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  virtual const AssetIndex& Index() const = 0;
  // The bytes of an entry of the index; none for any other name or a read failure.
  virtual std::optional<std::vector<uint8_t>> Read(std::string_view entry) const = 0;
  // For log lines.
  virtual std::string Describe() const = 0;

  std::optional<std::string> Find(std::string_view path, AssetKind kind = AssetKind::Any) const {
    return Index().Find(path, kind);
  }
};

}  // namespace engine
