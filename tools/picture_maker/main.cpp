// Generates the larger pictures (logos, title, loading, tutorial, notices) from a
// description of shapes and text lines:
//   picture_maker <description.json> [<output root>]
// The output root defaults to the description's "root" (assets/Resources when absent).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/picture_maker/PictureDescription.h"
#include "tools/picture_maker/PictureDrawing.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: picture_maker <description.json> [<output root>]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const engine::Json json = engine::Json::parse(text.str(), nullptr, false);
  std::string error;
  const auto set = in ? ParsePictureSet(json, error) : std::nullopt;
  if (!set) {
    std::fprintf(stderr, "picture_maker: %s: %s\n", argv[1], in ? error.c_str() : "cannot read");
    return 1;
  }
  const std::filesystem::path root = argc == 3 ? argv[2] : set->root;
  for (const PictureDescription& description : set->pictures) {
    const std::filesystem::path file = root / (description.path + ".png");
    std::filesystem::create_directories(file.parent_path());
    if (!DrawPicture(description).SavePng(file.string())) {
      std::fprintf(stderr, "picture_maker: cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  std::printf("%s: %zu pictures\n", argv[1], set->pictures.size());
  return 0;
}
