// Generates the placeholder story music and effects from a description of tones, chords
// and noise bursts:
//   sound_maker <description.json> [<output root>]
// The output root defaults to the description's "root" (assets/Bundles/Sounds when absent).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/sound_maker/SoundDescription.h"
#include "tools/sound_maker/SoundSynthesis.h"
#include "tools/sound_maker/SoundWriting.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: sound_maker <description.json> [<output root>]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const engine::Json json = engine::Json::parse(text.str(), nullptr, false);
  std::string error;
  const auto set = in ? ParseSoundSet(json, error) : std::nullopt;
  if (!set) {
    std::fprintf(stderr, "sound_maker: %s: %s\n", argv[1], in ? error.c_str() : "cannot read");
    return 1;
  }
  const std::filesystem::path root = argc == 3 ? argv[2] : set->root;
  for (const SoundDescription& sound : set->sounds) {
    const std::filesystem::path file = SoundFile(root, sound);
    std::filesystem::create_directories(file.parent_path());
    if (!WriteSound(file, sound.kind, SynthesizeSound(sound, set->sampleRate), set->sampleRate,
                    error)) {
      std::fprintf(stderr, "sound_maker: cannot write %s: %s\n", file.string().c_str(),
                   error.c_str());
      return 1;
    }
  }
  std::printf("%s: %zu sounds\n", argv[1], set->sounds.size());
  return 0;
}
