#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Our bundle file: an index of named entries followed by their bytes.
//
//   "QMBNDL01"                        8 bytes
//   entry count                       u32
//   per entry, in name order:         u32 name length, name (UTF-8), u64 size
//   the entries' bytes, in index order, nothing between or after them
//
// Integers are little-endian. Entry names are relative paths with "/" and are sorted by
// byte value without repeats; there are no time stamps, so the same entries always give
// the same bytes and so the same hash. Reading accepts only that canonical form.
class BundleArchive {
 public:
  // The archive of these entries (a map, so they come sorted).
  static std::vector<uint8_t> Build(const std::map<std::string, std::vector<uint8_t>>& entries);
  // None for bytes that are not a well-formed archive.
  static std::optional<BundleArchive> Parse(std::vector<uint8_t> bytes);
  // Parse's check without keeping anything: of mapped bytes it touches only the index.
  static bool IsWellFormed(std::span<const uint8_t> bytes);

  const std::vector<std::string>& Names() const { return m_Names; }
  // The bytes of an entry by its exact name.
  std::optional<std::span<const uint8_t>> Entry(std::string_view name) const;
  size_t ByteSize() const { return m_Bytes.size(); }

 private:
  struct Span {
    size_t offset;
    size_t size;
  };
  struct Index {
    std::vector<std::string> names;
    std::vector<Span> spans;
  };
  static std::optional<Index> ReadIndex(std::span<const uint8_t> bytes);

  std::vector<uint8_t> m_Bytes;
  std::vector<std::string> m_Names;  // sorted
  std::vector<Span> m_Spans;         // parallel to m_Names
};

// A well-formed entry name: a relative path of non-empty segments split by "/", none of
// them "." or "..", with no "\\" or control characters.
bool IsValidEntryName(std::string_view name);

}  // namespace engine
