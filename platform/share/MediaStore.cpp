/*
 * Writes a bitmap's PNG bytes to a numbered file and records an entry only once the write has
 * succeeded. The mutex covers just the failure switch and the counter, so file work runs unlocked
 * while each insert still gets its own number.
 */
#include "platform/share/MediaStore.h"

#include <fstream>

namespace platform {

MediaStore& MediaStore::Shared() {
  static MediaStore store;
  return store;
}

std::string MediaStore::InsertImage(const ContentResolver& resolver, const AndroidBitmap& bitmap,
                                    const std::string& title, const std::string& description) {
  int id = 0;
  {
    std::lock_guard lock(m_Mutex);
    // A refusal here uses up no id; a later file error does.
    if (m_InsertFails || bitmap.png.empty()) return {};
    id = m_NextId++;
  }
  std::error_code error;
  std::filesystem::create_directories(resolver.galleryFolder, error);
  if (error) return {};
  const std::filesystem::path file =
      resolver.galleryFolder / (title + "_" + std::to_string(id) + ".png");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bitmap.png.data()),
            static_cast<std::streamsize>(bitmap.png.size()));
  out.close();
  // Checked after closing, so failures to open, write or flush are all caught.
  if (!out) return {};
  const std::string address = "content://media/external/images/media/" + std::to_string(id);
  m_Entries.Record({address, title, description, file});
  return address;
}

void MediaStore::SetInsertFails(bool fails) {
  std::lock_guard lock(m_Mutex);
  m_InsertFails = fails;
}

void MediaStore::ResetForTests() {
  m_Entries.Clear();
  std::lock_guard lock(m_Mutex);
  m_InsertFails = false;
  // Files stay on disk, so a repeated title and number overwrites the old file.
  m_NextId = 1;
}

}  // namespace platform
