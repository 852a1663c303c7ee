#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tools/atlas_maker/SpriteShapes.h"

struct SpriteDescription {
  std::string name;
  int width = 0, height = 0;
  std::array<int, 4> border{};  // left, bottom, right, top
  SpriteLook look;
};

// One atlas to generate: where its page picture and sprite list go (resource paths without
// extension, under the output root) and its sprites.
struct AtlasDescription {
  std::string texture;
  std::string atlas;
  std::string root = "assets/Resources";
  std::vector<SpriteDescription> sprites;
};

// Reads a description; on a fault returns nothing and sets error to a message naming the
// sprite and member.
std::optional<AtlasDescription> ParseAtlasDescription(const engine::Json& json, std::string& error);

// "#RRGGBB" or "#RRGGBBAA".
std::optional<engine::Color> ParseHexColor(const std::string& text);
