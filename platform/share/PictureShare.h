#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The gallery's way out to the native share and save managers, which take the picture as
// PNG bytes. The start-up installs the managers' adapter; until then (and in screen tests)
// a recording stand-in takes every call and answers with the result a test sets.
class PictureShare {
 public:
  // As the share managers report: Success 0, Cancel 1, Error 2, NotFoundApp 3, and
  // Instagram's NoPermission 4 (the storage permission was missing and is now asked for).
  enum class kPOST_RESULT { Success = 0, Cancel = 1, Error = 2, NotFoundApp = 3, NoPermission = 4 };
  using PostCallback = std::function<void(kPOST_RESULT)>;

  virtual ~PictureShare() = default;
  virtual void ShareFacebook(const std::vector<uint8_t>& png, PostCallback callback) = 0;
  virtual void ShareInstagram(const std::vector<uint8_t>& png, PostCallback callback) = 0;
  virtual void SaveImageManager(const std::vector<uint8_t>& png) = 0;

  static PictureShare& Current();
  static void Use(std::unique_ptr<PictureShare> share) { Slot() = std::move(share); }

 private:
  static std::unique_ptr<PictureShare>& Slot() {
    static std::unique_ptr<PictureShare> current;
    return current;
  }
};

// Records each call with its picture and answers posts at once with `nextResult`.
class RecordingPictureShare : public PictureShare {
 public:
  struct Call {
    std::string operation;
    std::vector<uint8_t> png;
  };

  void ShareFacebook(const std::vector<uint8_t>& png, PostCallback callback) override {
    Record("ShareFacebook", png, callback);
  }
  void ShareInstagram(const std::vector<uint8_t>& png, PostCallback callback) override {
    Record("ShareInstagram", png, callback);
  }
  void SaveImageManager(const std::vector<uint8_t>& png) override {
    calls.push_back({"SaveImageToGallery", png});
  }

  std::vector<Call> calls;
  kPOST_RESULT nextResult = kPOST_RESULT::Cancel;

 private:
  void Record(const char* operation, const std::vector<uint8_t>& png,
              const PostCallback& callback) {
    calls.push_back({operation, png});
    if (callback) callback(nextResult);
  }
};

inline PictureShare& PictureShare::Current() {
  if (!Slot()) Slot() = std::make_unique<RecordingPictureShare>();
  return *Slot();
}

}  // namespace platform
