/*
 * Writes and reads the archive format: Build lays out the index and then the contents, and
 * ReadIndex takes that apart again for both Parse and IsWellFormed. ReadIndex first walks the
 * index through IndexReader, then turns the sizes into offsets, as the contents start only where
 * the index ends. Parse keeps the resulting names and spans beside the bytes, and Entry searches
 * them.
 */
#include "engine/bundle/BundleArchive.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr std::string_view kMagic = "QMBNDL01";
constexpr size_t kMaxNameLength = 1024;

// Writes the low byte first: 0x0102 with a byteCount of 4 becomes 02 01 00 00. Bits above
// byteCount bytes are dropped.
void PutInteger(std::vector<uint8_t>& out, uint64_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Reads the index front to back; every read checks the bytes that remain.
class IndexReader {
 public:
  explicit IndexReader(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

  bool Magic() {
    if (m_Bytes.size() < kMagic.size()) return false;
    bool same = std::memcmp(m_Bytes.data(), kMagic.data(), kMagic.size()) == 0;
    m_Position = kMagic.size();
    return same;
  }
  // A read that fails leaves m_Position where it was, so Remaining never underflows.
  std::optional<uint64_t> Integer(int byteCount) {
    if (Remaining() < static_cast<size_t>(byteCount)) return std::nullopt;
    uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i) {
      value |= static_cast<uint64_t>(m_Bytes[m_Position + i]) << (8 * i);
    }
    m_Position += byteCount;
    return value;
  }
  std::optional<std::string> Text(size_t length) {
    if (Remaining() < length) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(m_Bytes.data() + m_Position), length);
    m_Position += length;
    return text;
  }
  size_t Position() const { return m_Position; }
  size_t Remaining() const { return m_Bytes.size() - m_Position; }

 private:
  std::span<const uint8_t> m_Bytes;
  size_t m_Position = 0;
};

}  // namespace

bool IsValidEntryName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  size_t start = 0;
  // The bound is inclusive so that a trailing slash is caught: for "a/" the second round starts at
  // 2, the size, finds an empty segment and fails.
  while (start <= name.size()) {
    size_t end = std::min(name.find('/', start), name.size());
    std::string_view segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Unsigned, so the bytes of non-ASCII UTF-8 characters (0x80 and up) pass rather than compare
    // as negative.
    auto byte = static_cast<unsigned char>(c);
    return c == '\\' || byte < 0x20 || byte == 0x7f;
  });
}

std::vector<uint8_t> BundleArchive::Build(
    const std::map<std::string, std::vector<uint8_t>>& entries) {
  std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
  PutInteger(out, entries.size(), 4);
  for (const auto& [name, bytes] : entries) {
    PutInteger(out, name.size(), 4);
    out.insert(out.end(), name.begin(), name.end());
    PutInteger(out, bytes.size(), 8);
  }
  // A second pass over the same map keeps the contents in index order, which is what lets the
  // index store sizes without offsets.
  for (const auto& [name, bytes] : entries) out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

std::optional<BundleArchive::Index> BundleArchive::ReadIndex(std::span<const uint8_t> bytes) {
  IndexReader reader(bytes);
  if (!reader.Magic()) return std::nullopt;
  std::optional<uint64_t> count = reader.Integer(4);
  if (!count) return std::nullopt;
  Index index;
  std::vector<uint64_t> sizes;
  // Nothing is reserved from the count: one larger than the data can hold fails at the first read
  // that runs out.
  for (uint64_t i = 0; i < *count; ++i) {
    std::optional<uint64_t> length = reader.Integer(4);
    if (!length || *length > kMaxNameLength) return std::nullopt;
    std::optional<std::string> name = reader.Text(static_cast<size_t>(*length));
    std::optional<uint64_t> size = reader.Integer(8);
    if (!name || !size || !IsValidEntryName(*name)) return std::nullopt;
    // Refuses repeats as well as wrong order; the binary search in Entry depends on strictly
    // rising names.
    if (!index.names.empty() && index.names.back() >= *name) return std::nullopt;
    index.names.push_back(std::move(*name));
    sizes.push_back(*size);
  }
  size_t offset = reader.Position();
  for (uint64_t size : sizes) {
    // Compared with what is left rather than by adding, so a huge size cannot wrap around. With
    // 100 bytes and an offset of 40, a size of 60 passes and 61 fails.
    if (size > bytes.size() - offset) return std::nullopt;
    index.spans.push_back({offset, static_cast<size_t>(size)});
    offset += static_cast<size_t>(size);
  }
  if (offset != bytes.size()) return std::nullopt;
  return index;
}

std::optional<BundleArchive> BundleArchive::Parse(std::vector<uint8_t> bytes) {
  std::optional<Index> index = ReadIndex(bytes);
  if (!index) return std::nullopt;
  BundleArchive archive;
  // The spans hold offsets, not pointers, so they stay right when the bytes move into the archive.
  archive.m_Names = std::move(index->names);
  archive.m_Spans = std::move(index->spans);
  archive.m_Bytes = std::move(bytes);
  return archive;
}

bool BundleArchive::IsWellFormed(std::span<const uint8_t> bytes) {
  return ReadIndex(bytes).has_value();
}

std::optional<std::span<const uint8_t>> BundleArchive::Entry(std::string_view name) const {
  auto it = std::lower_bound(m_Names.begin(), m_Names.end(), name);
  if (it == m_Names.end() || *it != name) return std::nullopt;
  const Span& span = m_Spans[static_cast<size_t>(it - m_Names.begin())];
  // A view into m_Bytes, valid only as long as this archive keeps its bytes.
  return std::span<const uint8_t>(m_Bytes.data() + span.offset, span.size);
}

}  // namespace engine
