#pragma once

#include <string>

#include "tools/clip_maker/ClipFrames.h"

struct ClipSettings {
  ClipSize size{144, 256};
  int framesPerSecond = 12;
  int frameCount = 36;
  int64_t bitRate = 120'000;
};

// Encodes the generated frames as MPEG-4 video in an MP4 file (libavcodec's own encoder,
// so no outside codec library is needed). False, with the reason in error, on failure.
bool EncodeClip(const std::string& path, const ClipSettings& settings, std::string& error);
