/*
 * Turns the JSON description of an atlas into checked structures for the generator.
 * ParseAtlasDescription checks the paths, then passes each list entry to ReadSprite, which uses
 * the colour and border readers. Reading stops at the first fault: the inner readers set a short
 * message, and the outer function puts the sprite's number and name in front of it.
 */
#include "tools/atlas_maker/AtlasDescription.h"

#include <cstdlib>

namespace {

// The error text in ReadSprite spells this limit out, so change both together.
constexpr int kMaxSpriteSide = 1024;

// Any ".." is refused, even inside a name such as "a..b", so a path cannot climb out of its
// folder.
bool IsResourcePath(const std::string& path) {
  return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos &&
         path.find('\\') == std::string::npos;
}

// True means no fault, not that a colour was found: an absent member leaves out at its default.
bool ReadColor(const engine::Json& sprite, const char* member, engine::Color& out,
               std::string& error) {
  const auto it = sprite.find(member);
  if (it == sprite.end()) return true;
  const auto color = it->is_string() ? ParseHexColor(it->get<std::string>()) : std::nullopt;
  if (!color) {
    error = std::string(member) + ": expected \"#RRGGBB\" or \"#RRGGBBAA\"";
    return false;
  }
  out = *color;
  return true;
}

// One number fills all four sides. Entries of the wrong type become -1, so they fail the same
// check as negative ones: [4, "x", 4, 4] is read as 4, -1, 4, 4 and refused.
bool ReadBorder(const engine::Json& sprite, std::array<int, 4>& border, std::string& error) {
  const auto it = sprite.find("border");
  if (it == sprite.end()) return true;
  if (it->is_number_integer()) {
    border.fill(it->get<int>());
  } else if (it->is_array() && it->size() == 4) {
    for (size_t i = 0; i < 4; ++i)
      border[i] = (*it)[i].is_number_integer() ? (*it)[i].get<int>() : -1;
  } else {
    border.fill(-1);
  }
  for (int b : border) {
    if (b < 0) {
      error = "border: expected a whole number or four of them (left, bottom, right, top)";
      return false;
    }
  }
  return true;
}

std::optional<SpriteDescription> ReadSprite(const engine::Json& sprite, std::string& error) {
  SpriteDescription out;
  out.name = sprite.value("name", "");
  out.width = sprite.value("width", 0);
  out.height = sprite.value("height", 0);
  // The comma expression sets the message first and then returns the empty result; the later
  // checks use the same form.
  if (out.name.empty()) return error = "name: missing", std::nullopt;
  if (out.width <= 0 || out.height <= 0 || out.width > kMaxSpriteSide ||
      out.height > kMaxSpriteSide)
    return error = "width/height: expected 1 to 1024", std::nullopt;
  SpriteLook& look = out.look;
  look.shape = sprite.value("shape", "panel");
  if (!IsKnownShape(look.shape))
    return error = "shape: unknown \"" + look.shape + "\"", std::nullopt;
  look.radius = sprite.value("radius", 0.0f);
  // Naming an edge colour is enough to get an edge 3 pixels wide; without one the default width is
  // 0.
  look.edgeWidth = sprite.value("edgeWidth", sprite.contains("edge") ? 3.0f : 0.0f);
  look.direction = sprite.value("direction", "up");
  if (!ReadColor(sprite, "fill", look.fill, error) ||
      !ReadColor(sprite, "fill2", look.fill2, error) ||
      !ReadColor(sprite, "edge", look.edge, error) || !ReadBorder(sprite, out.border, error))
    return std::nullopt;
  return out;
}

}  // namespace

std::optional<engine::Color> ParseHexColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha stays 1 when only six digits are given: "#FF8000" gives 1, 0.502, 0, 1.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    char* end = nullptr;
    const std::string pair = text.substr(i, 2);
    const long value = std::strtol(pair.c_str(), &end, 16);
    // strtol stops at the first character it cannot use, so both must have been consumed.
    if (end != pair.c_str() + 2) return std::nullopt;
    channels[c] = value / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<AtlasDescription> ParseAtlasDescription(const engine::Json& json,
                                                      std::string& error) {
  if (!json.is_object()) return error = "expected an object", std::nullopt;
  AtlasDescription out;
  out.texture = json.value("texture", "");
  out.atlas = json.value("atlas", "");
  out.root = json.value("root", out.root);
  if (!IsResourcePath(out.texture) || !IsResourcePath(out.atlas) || !IsResourcePath(out.root))
    return error = "texture/atlas/root: expected relative paths inside the tree", std::nullopt;
  const auto sprites = json.find("sprites");
  if (sprites == json.end() || !sprites->is_array() || sprites->empty())
    return error = "sprites: expected a list", std::nullopt;
  for (const engine::Json& sprite : *sprites) {
    auto parsed = sprite.is_object() ? ReadSprite(sprite, error) : std::nullopt;
    if (!parsed) {
      // Only accepted sprites are in the list, so its size plus one is the faulty entry's position
      // counted from 1.
      error = "sprite " + std::to_string(out.sprites.size() + 1) + " (" +
              (sprite.is_object() ? sprite.value("name", "") : "") +
              "): " + (error.empty() ? "expected an object" : error);
      return std::nullopt;
    }
    for (const SpriteDescription& seen : out.sprites) {
      if (seen.name == parsed->name)
        return error = "sprite " + seen.name + ": named twice", std::nullopt;
    }
    out.sprites.push_back(std::move(*parsed));
  }
  return out;
}
