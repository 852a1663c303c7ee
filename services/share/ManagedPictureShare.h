#pragma once

#include <cstdint>
#include <vector>

#include "platform/share/PictureShare.h"

namespace Quillmark {

// The gallery's sharing and saving through the share and save managers: the PNG becomes a
// texture again, and each manager's result is passed on as the gallery knows it.
class ManagedPictureShare : public platform::PictureShare {
 public:
  void ShareFacebook(const std::vector<uint8_t>& png, PostCallback callback) override;
  void ShareInstagram(const std::vector<uint8_t>& png, PostCallback callback) override;
  void SaveImageManager(const std::vector<uint8_t>& png) override;
};

}  // namespace Quillmark
