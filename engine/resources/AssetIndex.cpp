/*
 * Builds two lookup tables over a sorted, duplicate-free list of entry names and answers path
 * queries from them. The constructor files an entry under its full name and, if it has an
 * extension, under its stem, once as spelled and once folded. Find tries the spelled table first;
 * Pick then decides by kind, full-name match and list order. The tables hold positions in the
 * list, so the list must not be reordered afterwards.
 */
#include "engine/resources/AssetIndex.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

std::string_view Extension(std::string_view entry) {
  size_t slash = entry.rfind('/');
  size_t dot = entry.rfind('.');
  // A dot before the last slash belongs to a folder: "a.b/c" has no extension, while "a/b.tar.gz"
  // gives ".gz".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return entry.substr(dot);
}

std::string_view WithoutExtension(std::string_view entry) {
  return entry.substr(0, entry.size() - Extension(entry).size());
}

}  // namespace

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

AssetIndex::AssetIndex(std::vector<std::string> entries) : m_Entries(std::move(entries)) {
  // unique drops only neighbouring duplicates and Contains searches by halves, so both rely on
  // this sort.
  std::sort(m_Entries.begin(), m_Entries.end());
  m_Entries.erase(std::unique(m_Entries.begin(), m_Entries.end()), m_Entries.end());
  for (size_t i = 0; i < m_Entries.size(); ++i) {
    const std::string& entry = m_Entries[i];
    std::string_view stem = WithoutExtension(entry);
    m_ByName[entry].push_back(i);
    m_ByFoldedName[AsciiLower(entry)].push_back(i);
    // Without an extension the stem is the full name, and the entry would be filed twice under one
    // key.
    if (stem.size() == entry.size()) continue;
    m_ByName[std::string(stem)].push_back(i);
    m_ByFoldedName[AsciiLower(stem)].push_back(i);
  }
}

bool AssetIndex::KindAccepts(AssetKind kind, std::string_view entry) {
  // Rows are picked by the numeric value of AssetKind, so they must follow its order.
  static const std::array<std::vector<std::string_view>, 5> kExtensions = {{
      {},
      {".json", ".txt", ".bytes"},
      {".png"},
      {".ogg", ".wav"},
      {".json"},
  }};
  if (kind == AssetKind::Any) return true;
  std::string extension = AsciiLower(Extension(entry));
  const auto& accepted = kExtensions[static_cast<size_t>(kind)];
  return std::find(accepted.begin(), accepted.end(), extension) != accepted.end();
}

std::optional<std::string> AssetIndex::Pick(const Lookup& lookup, const std::string& key,
                                            AssetKind kind) const {
  auto it = lookup.find(key);
  if (it == lookup.end()) return std::nullopt;
  // A full-name match comes before a match without extension ("A.json" before "A.json.txt").
  std::optional<std::string> found;
  for (size_t index : it->second) {
    const std::string& entry = m_Entries[index];
    if (!KindAccepts(kind, entry)) continue;
    if (entry.size() == key.size()) return entry;
    if (!found) found = entry;
  }
  return found;
}

std::optional<std::string> AssetIndex::Find(std::string_view path, AssetKind kind) const {
  std::string key(path);
  if (auto exact = Pick(m_ByName, key, kind)) return exact;
  return Pick(m_ByFoldedName, AsciiLower(key), kind);
}

bool AssetIndex::Contains(std::string_view entry) const {
  return std::binary_search(m_Entries.begin(), m_Entries.end(), entry);
}

}  // namespace engine
