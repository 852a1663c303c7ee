/*
 * Pastes a face onto a copy of a body picture, pixel by pixel.
 */
#include "story/character/CombineTextures.h"

#include <algorithm>
#include <cmath>

namespace Quillmark {

namespace {

// A fully clear side yields the other colour unchanged, alpha included. Otherwise the face's alpha
// is the weight and the result turns opaque: red 0.2 under red 0.8 at alpha 0.5 gives 0.5, and the
// blended alpha 0.75 becomes 1.
engine::Color Mix(engine::Color b, engine::Color f) {
  if (b.a == 0) return f;
  if (f.a == 0) return b;
  const float t = std::clamp(f.a, 0.0f, 1.0f);
  engine::Color mixed{b.r + (f.r - b.r) * t, b.g + (f.g - b.g) * t, b.b + (f.b - b.b) * t,
                      b.a + (f.a - b.a) * t};
  mixed.a = mixed.a == 0 ? 0.0f : 1.0f;
  return mixed;
}

}  // namespace

engine::Picture CombineTextures(const engine::Picture& body, const engine::Picture& face,
                                engine::Vec2 facePosition) {
  engine::Picture combined = body;
  const int W = body.Width(), H = body.Height(), w = face.Width(), h = face.Height();
  const int px = static_cast<int>(facePosition.x), py = static_cast<int>(facePosition.y);
  const int x0 = static_cast<int>(std::ceil((W - w) / 2.0)) + px;
  // For H = 200 and h = 51 this is 175 + 1 = 176; a y of -60 brings the face's bottom row to 116.
  const int y0 = static_cast<int>(std::ceil(H - h / 2.0)) + (H + h) % 2 + py;
  for (int i = 1; i < w; ++i) {
    const int x = x0 + i;
    if (x < 0 || x >= W) continue;
    for (int j = 0; j < h; ++j) {
      const int y = y0 + j;
      if (y < 0 || y >= H) continue;
      // Pictures keep their top row first; the mix counts rows from the bottom.
      const int bodyRow = H - 1 - y, faceRow = h - 1 - j;
      combined.SetPixel(x, bodyRow, Mix(body.GetPixel(x, bodyRow), face.GetPixel(i, faceRow)));
    }
  }
  combined.Apply();
  return combined;
}

}  // namespace Quillmark
