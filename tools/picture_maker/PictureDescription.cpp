/*
 * Turns a JSON description into a checked PictureSet, going from the set to its pictures to their
 * layers. Each level stops at its first fault and returns nothing, and the level above puts the
 * position of the faulty item in front of the message. The result is therefore either complete or
 * absent. Optional members fall back to defaults, mostly those of the structs.
 */
#include "tools/picture_maker/PictureDescription.h"

#include "tools/atlas_maker/AtlasDescription.h"

namespace {

// Limits a picture's sides; layer sizes need only be positive.
constexpr int kMaxSide = 4096;

// Refuses empty paths, a leading slash, backslashes and ".." anywhere, even inside a name such as
// "a..b".
bool IsResourcePath(const std::string& path) {
  return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos &&
         path.find('\\') == std::string::npos;
}

bool ReadColor(const engine::Json& layer, const char* member, engine::Color& out,
               std::string& error) {
  const auto it = layer.find(member);
  // An absent colour is no fault: out keeps the default it came with.
  if (it == layer.end()) return true;
  // A value that is not a string takes the same path as a malformed colour, giving one message for
  // both.
  const auto color = it->is_string() ? ParseHexColor(it->get<std::string>()) : std::nullopt;
  if (!color) return error = std::string(member) + ": expected \"#RRGGBB\" or \"#RRGGBBAA\"", false;
  out = *color;
  return true;
}

std::optional<PictureLayer> ReadLayer(const engine::Json& json, std::string& error) {
  if (!json.is_object()) return error = "expected an object", std::nullopt;
  PictureLayer layer;
  layer.x = json.value("x", 0);
  layer.y = json.value("y", 0);
  layer.text = json.value("text", "");
  // Text that is not empty decides the kind of layer. Such a layer returns early, so its width,
  // height and shape members are not read.
  if (!layer.text.empty()) {
    layer.size = json.value("size", layer.size);
    layer.bold = json.value("bold", false);
    if (layer.size <= 0 || layer.size > 512) return error = "size: expected 1 to 512", std::nullopt;
    if (!ReadColor(json, "color", layer.color, error)) return std::nullopt;
    return layer;
  }
  // The default of 0 makes a missing side fail the check below just as a zero or negative one
  // does.
  layer.width = json.value("width", 0);
  layer.height = json.value("height", 0);
  if (layer.width <= 0 || layer.height <= 0) return error = "width/height: missing", std::nullopt;
  SpriteLook& look = layer.look;
  look.shape = json.value("shape", "panel");
  if (!IsKnownShape(look.shape))
    return error = "shape: unknown \"" + look.shape + "\"", std::nullopt;
  look.radius = json.value("radius", 0.0f);
  // Naming an edge colour is enough to get a 3-pixel edge; without one the width is 0. An explicit
  // edgeWidth overrides either.
  look.edgeWidth = json.value("edgeWidth", json.contains("edge") ? 3.0f : 0.0f);
  look.direction = json.value("direction", "up");
  if (!ReadColor(json, "fill", look.fill, error) || !ReadColor(json, "fill2", look.fill2, error) ||
      !ReadColor(json, "edge", look.edge, error))
    return std::nullopt;
  return layer;
}

std::optional<PictureDescription> ReadPicture(const engine::Json& json, std::string& error) {
  if (!json.is_object()) return error = "expected an object", std::nullopt;
  PictureDescription picture;
  picture.path = json.value("path", "");
  picture.width = json.value("width", 0);
  picture.height = json.value("height", 0);
  if (!IsResourcePath(picture.path)) return error = "path: expected a relative path", std::nullopt;
  if (picture.width <= 0 || picture.height <= 0 || picture.width > kMaxSide ||
      picture.height > kMaxSide)
    return error = "width/height: expected 1 to 4096", std::nullopt;
  const auto layers = json.find("layers");
  // The list must be present but may be empty, unlike the list of pictures.
  if (layers == json.end() || !layers->is_array())
    return error = "layers: expected a list", std::nullopt;
  for (const engine::Json& entry : *layers) {
    auto layer = ReadLayer(entry, error);
    if (!layer) {
      // Layers are appended after they parse, so the size plus one is the failing layer's position
      // counted from 1: two good layers make it "layer 3".
      error = "layer " + std::to_string(picture.layers.size() + 1) + ": " + error;
      return std::nullopt;
    }
    picture.layers.push_back(std::move(*layer));
  }
  return picture;
}

}  // namespace

std::optional<PictureSet> ParsePictureSet(const engine::Json& json, std::string& error) {
  // A value discarded by a parse that does not throw is not an object either, so malformed JSON is
  // turned away here.
  if (!json.is_object()) return error = "expected an object", std::nullopt;
  PictureSet set;
  set.root = json.value("root", set.root);
  if (!IsResourcePath(set.root)) return error = "root: expected a relative path", std::nullopt;
  const auto pictures = json.find("pictures");
  if (pictures == json.end() || !pictures->is_array() || pictures->empty())
    return error = "pictures: expected a list", std::nullopt;
  for (const engine::Json& entry : *pictures) {
    auto picture = ReadPicture(entry, error);
    if (!picture) {
      // The path is read again from the raw entry because the failed picture was not returned; the
      // object test comes first because value() throws on other types. A full message reads
      // "picture 2 (UI/Button): layer 3: size: expected 1 to 512".
      error = "picture " + std::to_string(set.pictures.size() + 1) + " (" +
              (entry.is_object() ? entry.value("path", "") : "") + "): " + error;
      return std::nullopt;
    }
    set.pictures.push_back(std::move(*picture));
  }
  return set;
}
