#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace media_test {

// A mono 16-bit PCM WAV of a sine tone.
std::vector<uint8_t> ToneWav(double seconds, double frequency = 440, int sampleRate = 22050);

// The same tone as Ogg Vorbis, encoded with libavcodec; false when encoding failed.
bool WriteToneOgg(const std::filesystem::path& file, double seconds, double frequency = 440);

// A short MPEG-4 video in an MP4 container: `frames` frames of width × height at fps,
// frame i filled with colours[i % colours.size()] (RGB).
struct Rgb {
  uint8_t r, g, b;
};
bool WriteTestVideo(const std::filesystem::path& file, int frames, int fps, int width, int height,
                    const std::vector<Rgb>& colours);

// Creates missing parent folders.
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);

}  // namespace media_test
