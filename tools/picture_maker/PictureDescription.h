#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Json.h"
#include "tools/atlas_maker/SpriteShapes.h"

// One layer of a picture: a shape over a rectangle, or a line of text centred on a point.
struct PictureLayer {
  int x = 0, y = 0, width = 0, height = 0;  // shapes: top-left and size in pixels
  SpriteLook look;
  std::string text;  // not empty: a text layer centred on (x, y); "\n" breaks lines
  int size = 32;
  bool bold = false;
  engine::Color color = engine::Color::White();
};

// A whole picture to generate: where it goes (a resource path without extension under
// the output root), its size and its layers, drawn in order.
struct PictureDescription {
  std::string path;
  int width = 0, height = 0;
  std::vector<PictureLayer> layers;
};

struct PictureSet {
  std::string root = "assets/Resources";
  std::vector<PictureDescription> pictures;
};

// Reads {"root": ..., "pictures": [{"path", "width", "height", "layers": [...]}]}; on a
// fault returns nothing and sets error to a message naming the picture and layer.
std::optional<PictureSet> ParsePictureSet(const engine::Json& json, std::string& error);
