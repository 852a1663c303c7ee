/*
 * Paints a description's layers in list order onto one picture, so a later layer covers an earlier
 * one. DrawPicture picks the path: a layer without text is a shape shaded pixel by pixel, a layer
 * with text is rasterized line by line. Both paths end in Blend, which reads the picture back and
 * mixes the new colour over it.
 */
#include "tools/picture_maker/PictureDrawing.h"

#include <sstream>
#include <vector>

#include "engine/render/Font.h"

namespace {

// Source-over blending of one pixel.
void Blend(engine::Picture& picture, int x, int y, engine::Color over) {
  // Returning here also keeps the division by `a` below away from zero.
  if (over.a <= 0) return;
  const engine::Color under = picture.GetPixel(x, y);
  const float a = over.a + under.a * (1 - over.a);
  // Colours are stored unmultiplied, so each is weighted by its alpha and divided by the total.
  // Half-opaque over half-opaque gives a = 0.75, with weights 2/3 for the upper colour and 1/3 for
  // the lower.
  auto mix = [&](float o, float u) { return (o * over.a + u * under.a * (1 - over.a)) / a; };
  picture.SetPixel(x, y, {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), a});
}

void DrawShape(engine::Picture& picture, const PictureLayer& layer) {
  for (int py = 0; py < layer.height; ++py) {
    for (int px = 0; px < layer.width; ++px)
      Blend(picture, layer.x + px, layer.y + py,
            SpriteColor(layer.look, layer.width, layer.height, px, py));
  }
}

// Blank lines in the middle are kept, a final newline adds none: "a\n\nb\n" gives "a", "", "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void DrawText(engine::Picture& picture, const PictureLayer& layer) {
  engine::Font& font = engine::Font::Default();
  const engine::TextStyle style{.bold = layer.bold};
  const std::vector<std::string> lines = Lines(layer.text);
  const int lineHeight = font.LineHeight(layer.size);
  // For text, x and y are the centre of the block, while for a shape they are its top left corner.
  // Three lines of height 20 at y = 100 start at 70.
  int top = layer.y - lineHeight * static_cast<int>(lines.size()) / 2;
  for (const std::string& line : lines) {
    if (auto glyphs = line.empty() ? nullptr : font.Rasterize(line, layer.size, style)) {
      const engine::Picture& source = glyphs->GetPicture();
      const int left = layer.x - source.Width() / 2;
      for (int py = 0; py < source.Height(); ++py) {
        for (int px = 0; px < source.Width(); ++px) {
          engine::Color color = layer.color;
          // The glyph picture supplies only coverage through its alpha; the colour is the layer's.
          color.a *= source.GetPixel(px, py).a;
          Blend(picture, left + px, top + py, color);
        }
      }
    }
    // An empty line draws nothing but still takes its height.
    top += lineHeight;
  }
}

}  // namespace

engine::Picture DrawPicture(const PictureDescription& description) {
  engine::Picture picture(description.width, description.height);
  for (const PictureLayer& layer : description.layers) {
    if (layer.text.empty())
      DrawShape(picture, layer);
    else
      DrawText(picture, layer);
  }
  return picture;
}
