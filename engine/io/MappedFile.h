#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace engine {

// A file mapped read-only, so a check that looks at a few of its bytes reads only the pages
// that hold them instead of the whole file.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // False when the file could not be opened or mapped.
  bool IsOpen() const { return m_Open; }
  // The file's bytes; empty for an empty file.
  std::span<const uint8_t> Bytes() const { return {m_Data, m_Size}; }

 private:
  const uint8_t* m_Data = nullptr;
  size_t m_Size = 0;
  bool m_Open = false;
};

}  // namespace engine
