#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/VideoClip.h"

namespace engine {

// Decodes the first video stream of a clip, frame by frame, into RGBA pixels (rows from
// the top, 4 bytes a pixel) with libavformat, libavcodec and libswscale, opened with the
// first clip. The clip's bytes are read in memory; nothing touches the file system.
class VideoDecoder {
 public:
  enum class Result { Frame, End, Error };

  // None, with the reason in error, when the clip holds no decodable video stream or the
  // video libraries are missing.
  static std::unique_ptr<VideoDecoder> Open(std::shared_ptr<const VideoClip> clip,
                                            std::string* error = nullptr);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int Width() const;
  int Height() const;
  // Seconds one frame shows for, from the stream's frame rate (0 when unknown).
  double FrameDuration() const;

  // The next frame into rgba (resized to Width × Height × 4) and its presentation time
  // in seconds from the clip's start; End after the last frame.
  Result Next(std::vector<uint8_t>& rgba, double& time, std::string* error = nullptr);
  // Back to the first frame.
  bool Rewind();

  struct Impl;

 private:
  explicit VideoDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
