// Encodes the generated cut-scene clip the illustration layer plays:
//   clip_maker <output.mp4>
// Three seconds of moving shapes at 144×256, small enough to commit.
#include <cstdio>
#include <filesystem>

#include "tools/clip_maker/ClipEncoder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: clip_maker <output.mp4>\n");
    return 2;
  }
  const std::filesystem::path file = argv[1];
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::string error;
  if (!EncodeClip(file.string(), ClipSettings{}, error)) {
    std::fprintf(stderr, "clip_maker: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::printf("%s: %ju bytes\n", argv[1], static_cast<uintmax_t>(std::filesystem::file_size(file)));
  return 0;
}
