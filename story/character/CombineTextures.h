#pragma once

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace Quillmark {

// A new picture of the body's size: the body with the face mixed in at `facePosition`
// (whole pixels). Columns are counted from the left and rows from the bottom; the face is
// centred horizontally, its origin row is ceil(H - h / 2) + ((H + h) mod 2) above the
// bottom, so table entries move faces down with negative y. The face's column 0 is left
// out and face pixels outside the body are skipped. The body itself is not changed.
engine::Picture CombineTextures(const engine::Picture& body, const engine::Picture& face,
                                engine::Vec2 facePosition);

}  // namespace Quillmark
