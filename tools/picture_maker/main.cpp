// Generates the larger pictures (logos, title, loading, tutorial, notices) from a
// description of shapes and text lines:
//   picture_maker <description.json> [<output root>]
// The output root defaults to the description's "root" (assets/Resources when absent).
#include <cstdio>
#include <filesystem>

#include "tools/common/MakerCall.h"
#include "tools/picture_maker/PictureDescription.h"
#include "tools/picture_maker/PictureDrawing.h"

int main(int argc, char** argv) {
  int status = 0;
  const auto set = ReadMakerDescription("picture_maker", argc, argv, ParsePictureSet, status);
  if (!set) return status;
  const std::filesystem::path root = MakerOutputRoot(argc, argv, set->root);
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
