#pragma once

#include <vector>

#include "tools/sound_maker/SoundDescription.h"

// Renders one mono clip as samples in [-1, 1]; the same description always gives the
// same samples (noise is seeded from the key).
std::vector<float> SynthesizeSound(const SoundDescription& sound, int sampleRate);
