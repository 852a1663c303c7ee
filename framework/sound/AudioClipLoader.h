#pragma once

#include "engine/resources/Resources.h"

namespace Quillmark {

// Teaches a resource set to decode sounds (wav, ogg) into audio clips named by their
// file's base name (replacing the decoder it had).
void RegisterAudioClipLoader(engine::Resources& resources);

}  // namespace Quillmark
