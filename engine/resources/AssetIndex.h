#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Which entries a lookup may find, by extension.
enum class AssetKind { Any, Text, Texture, Audio, Template };

// The entry names of an asset source (relative paths with "/" and an extension) and the
// lookup that every source shares: a path with or without its extension, exact first,
// then ASCII case-insensitive. Only listed names are ever found, so a name that comes
// from data ("../x", "/etc/x", "a\\b") cannot reach anything else.
class AssetIndex {
 public:
  AssetIndex() = default;
  explicit AssetIndex(std::vector<std::string> entries);

  // The entry a path names, or none. Among entries that differ only in extension the
  // first in name order wins.
  std::optional<std::string> Find(std::string_view path, AssetKind kind = AssetKind::Any) const;
  bool Contains(std::string_view entry) const;
  const std::vector<std::string>& Entries() const { return m_Entries; }

  static bool KindAccepts(AssetKind kind, std::string_view entry);

 private:
  using Lookup = std::unordered_map<std::string, std::vector<size_t>>;
  std::optional<std::string> Pick(const Lookup& lookup, const std::string& key,
                                  AssetKind kind) const;

  std::vector<std::string> m_Entries;  // sorted
  Lookup m_ByName;                     // full name and name without extension
  Lookup m_ByFoldedName;               // the same, ASCII lower case
};

std::string AsciiLower(std::string_view text);

}  // namespace engine
