#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace gallery {

// The illustration's crop shown on its slot, from the Illust bundle.
std::shared_ptr<engine::Texture> LoadCrop(const std::string& imageName);
// The whole illustration shown by the full view.
std::shared_ptr<engine::Texture> LoadIllust(const std::string& imageName);

// The share of owned illustrations in percent, in single precision, rounded half to even;
// 0 for an empty table.
int32_t CompletionRate(int32_t owned, int32_t rows);

}  // namespace gallery
