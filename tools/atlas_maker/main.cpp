// Generates an atlas page and its sprite list from a description:
//   atlas_maker <description.json> [<output root>]
// The output root defaults to the description's "root" (assets/Resources when absent).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/Picture.h"
#include "tools/atlas_maker/AtlasDescription.h"
#include "tools/atlas_maker/AtlasPacking.h"
#include "tools/common/MakerCall.h"

namespace {

// The two lists are matched by index: page.areas[i] is taken as the place of atlas.sprites[i], so
// neither may be reordered between packing and this call.
engine::Json SpriteList(const AtlasDescription& atlas, const PackedPage& page) {
  engine::Json sprites = engine::Json::object();
  for (size_t i = 0; i < atlas.sprites.size(); ++i) {
    const SpriteDescription& s = atlas.sprites[i];
    engine::Json entry = {
        {"x", page.areas[i].x}, {"y", page.areas[i].y}, {"width", s.width}, {"height", s.height}};
    // A border of four zeros counts as none and leaves the key out of the entry.
    if (s.border != std::array<int, 4>{}) entry["border"] = s.border;
    // Entries are keyed by sprite name, so a repeated name keeps the later sprite's rectangle.
    sprites[s.name] = entry;
  }
  return {{"texture", atlas.texture}, {"sprites", sprites}};
}

// Each sprite is drawn in its own coordinates and shifted by its area: with an area at (10, 20),
// sprite pixel (3, 4) lands on page pixel (13, 24).
engine::Picture DrawPage(const AtlasDescription& atlas, const PackedPage& page) {
  engine::Picture picture(page.width, page.height);
  for (size_t i = 0; i < atlas.sprites.size(); ++i) {
    const SpriteDescription& s = atlas.sprites[i];
    for (int py = 0; py < s.height; ++py) {
      for (int px = 0; px < s.width; ++px)
        picture.SetPixel(page.areas[i].x + px, page.areas[i].y + py,
                         SpriteColor(s.look, s.width, s.height, px, py));
    }
  }
  return picture;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  // An ofstream does not create missing folders, so they have to exist before it opens the file.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  const auto atlas = ReadMakerDescription("atlas_maker", argc, argv, ParseAtlasDescription, status);
  if (!atlas) return status;
  std::vector<std::pair<int, int>> sizes;
  // Sizes go in sprite order, which is what lets SpriteList and DrawPage look areas up by sprite
  // index.
  for (const SpriteDescription& s : atlas->sprites) sizes.emplace_back(s.width, s.height);
  const PackedPage page = PackSprites(sizes);
  const std::filesystem::path root = MakerOutputRoot(argc, argv, atlas->root);
  const std::filesystem::path picture = root / (atlas->texture + ".png");
  std::filesystem::create_directories(picture.parent_path());
  // The || stops at the first failure, so the list is not written when the picture could not be
  // saved.
  if (!DrawPage(*atlas, page).SavePng(picture.string()) ||
      !WriteText(root / (atlas->atlas + ".json"), SpriteList(*atlas, page).dump(2) + "\n")) {
    std::fprintf(stderr, "atlas_maker: cannot write under %s\n", root.string().c_str());
    return 1;
  }
  std::printf("%s: %zu sprites on %dx%d\n", atlas->atlas.c_str(), atlas->sprites.size(), page.width,
              page.height);
  return 0;
}
