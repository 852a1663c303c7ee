/*
 * Maps a whole file in the constructor and unmaps it in the destructor, so spans from Bytes must
 * not outlive the object.
 */
#include "engine/io/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

MappedFile::MappedFile(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat status {};
  if (::fstat(descriptor, &status) == 0 && status.st_size >= 0) {
    m_Size = static_cast<size_t>(status.st_size);
    // mmap refuses a length of zero, so an empty file counts as open with no mapping and a null
    // data pointer.
    if (m_Size == 0) {
      m_Open = true;
    } else if (void* data = ::mmap(nullptr, m_Size, PROT_READ, MAP_PRIVATE, descriptor, 0);
               data != MAP_FAILED) {
      m_Data = static_cast<const uint8_t*>(data);
      m_Open = true;
    }
  }
  ::close(descriptor);  // the mapping stays valid without it
  // After a failed mmap the size is already set; clearing it keeps Bytes from pairing a null
  // pointer with a length.
  if (!m_Open) m_Size = 0;
}

MappedFile::~MappedFile() {
  if (m_Data) ::munmap(const_cast<uint8_t*>(m_Data), m_Size);
}

}  // namespace engine
