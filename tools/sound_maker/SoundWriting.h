#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/sound_maker/SoundDescription.h"

// The file a clip goes to under the root: BGM/<key>.ogg for music, SFX/<key>.wav for effects.
std::filesystem::path SoundFile(const std::filesystem::path& root, const SoundDescription& sound);

// Writes mono samples as Ogg Vorbis (music) or 8-bit WAV (effects, kept small); on a
// fault returns false and sets error.
bool WriteSound(const std::filesystem::path& file, SoundKind kind,
                const std::vector<float>& samples, int sampleRate, std::string& error);
