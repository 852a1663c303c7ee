#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace Quillmark {

// Writes the picture as PNG to that name in the persistent data folder; its full path,
// or empty when it cannot be written.
std::string WriteSharePicture(const engine::Texture& texture, const std::string& fileName);
// Deletes a temporary share picture and clears the path; nothing when the path is empty.
void RemoveSharePicture(std::string& path);

}  // namespace Quillmark
