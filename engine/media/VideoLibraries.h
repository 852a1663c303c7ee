#pragma once

// The ffmpeg functions the video decoder calls, looked up when the first clip opens.
// Linked at start-up, the libraries and the codec libraries they bring map about 20 MiB of
// code and data into every session, most of which never plays a video.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace engine {

// X(library, function): every function the decoder calls and the library that holds it.
#define QM_VIDEO_FUNCTIONS(X)               \
  X(avutil, av_strerror)                    \
  X(avutil, av_malloc)                      \
  X(avutil, av_free)                        \
  X(avutil, av_freep)                       \
  X(avutil, av_frame_alloc)                 \
  X(avutil, av_frame_free)                  \
  X(avutil, av_frame_unref)                 \
  X(avcodec, avcodec_alloc_context3)        \
  X(avcodec, avcodec_parameters_to_context) \
  X(avcodec, avcodec_open2)                 \
  X(avcodec, avcodec_send_packet)           \
  X(avcodec, avcodec_receive_frame)         \
  X(avcodec, avcodec_flush_buffers)         \
  X(avcodec, avcodec_free_context)          \
  X(avcodec, av_packet_alloc)               \
  X(avcodec, av_packet_unref)               \
  X(avcodec, av_packet_free)                \
  X(avformat, avio_alloc_context)           \
  X(avformat, avio_context_free)            \
  X(avformat, avformat_alloc_context)       \
  X(avformat, avformat_open_input)          \
  X(avformat, avformat_find_stream_info)    \
  X(avformat, av_find_best_stream)          \
  X(avformat, av_read_frame)                \
  X(avformat, av_seek_frame)                \
  X(avformat, avformat_close_input)         \
  X(swscale, sws_getCachedContext)          \
  X(swscale, sws_scale)                     \
  X(swscale, sws_freeContext)

struct VideoLibraries {
#define QM_VIDEO_FUNCTION_POINTER(library, function) decltype(&::function) function = nullptr;
  QM_VIDEO_FUNCTIONS(QM_VIDEO_FUNCTION_POINTER)
#undef QM_VIDEO_FUNCTION_POINTER

  // The libraries of the version the game was built against, opened on the first call and
  // kept for the rest of the process; null, with the reason in error, when one is missing.
  static const VideoLibraries* Load(std::string* error);
};

}  // namespace engine
