#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"

namespace platform {

// The phone's picture library as this stand-in keeps it: a folder.
struct ContentResolver {
  std::filesystem::path galleryFolder;
};

// A bitmap made by the platform's bitmap factory; here it keeps the PNG it came from.
struct AndroidBitmap {
  std::vector<uint8_t> png;
};

struct MediaStoreEntry {
  std::string address;
  std::string title;
  std::string description;
  std::filesystem::path file;
};

// Stand-in of the media store's image insertion: writes the bitmap as a PNG file into the
// resolver's gallery folder and answers its content address, or empty when it fails.
// Runs on the caller's thread, as the platform's call does.
class MediaStore {
 public:
  static MediaStore& Shared();

  std::string InsertImage(const ContentResolver& resolver, const AndroidBitmap& bitmap,
                          const std::string& title, const std::string& description);

  // Tests set it.
  void SetInsertFails(bool fails);
  std::vector<MediaStoreEntry> Entries() const { return m_Entries.Calls(); }
  void ResetForTests();

 private:
  mutable std::mutex m_Mutex;
  bool m_InsertFails = false;
  int m_NextId = 1;
  CallLog<MediaStoreEntry> m_Entries;
};

}  // namespace platform
