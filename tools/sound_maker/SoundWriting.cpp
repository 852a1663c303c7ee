/*
 * Chooses where a clip is stored and encodes its samples there through libsndfile. The kind
 * decides both the extension in SoundFile and the format in WriteSound, so the two must agree.
 * WriteSound does not create folders; the target folder has to exist.
 */
#include "tools/sound_maker/SoundWriting.h"

#include <sndfile.h>

std::filesystem::path SoundFile(const std::filesystem::path& root, const SoundDescription& sound) {
  return sound.kind == SoundKind::Music ? root / "BGM" / (sound.key + ".ogg")
                                        : root / "SFX" / (sound.key + ".wav");
}

bool WriteSound(const std::filesystem::path& file, SoundKind kind,
                const std::vector<float>& samples, int sampleRate, std::string& error) {
  // Placeholder music is small at the lowest Vorbis quality.
  constexpr double kVORBIS_QUALITY = 0.0;
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = 1;
  info.format = kind == SoundKind::Music ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS)
                                         : (SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
  SNDFILE* out = sf_open(file.string().c_str(), SFM_WRITE, &info);
  if (!out) {
    // Without a handle, sf_strerror(nullptr) gives the reason why opening failed.
    error = sf_strerror(nullptr);
    return false;
  }
  if (kind == SoundKind::Music) {
    double quality = kVORBIS_QUALITY;
    // The quality has to be set before the first samples are written.
    sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
  }
  const auto written = sf_write_float(out, samples.data(), static_cast<sf_count_t>(samples.size()));
  const bool ok = written == static_cast<sf_count_t>(samples.size());
  if (!ok) error = sf_strerror(out);
  // sf_close stands first so that the file is closed even after a short write.
  return sf_close(out) == 0 && ok;
}
