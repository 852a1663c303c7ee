// Generates the placeholder music and effects from a description of tones, chords
// and noise bursts:
//   sound_maker <description.json> [<output root>]
// The output root defaults to the description's "root" (assets/Bundles/Sounds when absent).
#include <cstdio>
#include <filesystem>

#include "tools/common/MakerCall.h"
#include "tools/sound_maker/SoundDescription.h"
#include "tools/sound_maker/SoundSynthesis.h"
#include "tools/sound_maker/SoundWriting.h"

int main(int argc, char** argv) {
  int status = 0;
  const auto set = ReadMakerDescription("sound_maker", argc, argv, ParseSoundSet, status);
  if (!set) return status;
  const std::filesystem::path root = MakerOutputRoot(argc, argv, set->root);
  std::string error;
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
