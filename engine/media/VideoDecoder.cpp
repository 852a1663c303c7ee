/*
 * Turns a clip's bytes into RGBA frames through the function table in VideoLibraries. Open gives
 * libavformat a MemoryReader over the bytes, picks the video stream and opens its codec; each Next
 * then runs Receive to get a frame, Convert to write it into the caller's buffer and FrameTime to
 * place it in seconds. Impl owns the native objects and frees them in its destructor, after a
 * failed Open as well.
 */
#include "engine/media/VideoDecoder.h"

#include <algorithm>
#include <cstring>

#include "engine/media/VideoLibraries.h"

namespace engine {
namespace {

constexpr int kIoBufferSize = 32 * 1024;

std::string AvError(const VideoLibraries& av, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av.av_strerror(code, text, sizeof text);
  return text;
}

// Reads the clip's bytes for libavformat, with seeking (containers such as MP4 may keep
// their index at the end).
struct MemoryReader {
  std::shared_ptr<const VideoClip> clip;
  int64_t position = 0;

  // Copies at most what is left, so the last read may be short; libavformat expects AVERROR_EOF
  // rather than 0 at the end.
  static int Read(void* opaque, uint8_t* buffer, int size) {
    auto* self = static_cast<MemoryReader*>(opaque);
    const auto& bytes = self->clip->Bytes();
    const int64_t left = static_cast<int64_t>(bytes.size()) - self->position;
    if (left <= 0) return AVERROR_EOF;
    const int count = static_cast<int>(std::min<int64_t>(left, size));
    std::memcpy(buffer, bytes.data() + self->position, count);
    self->position += count;
    return count;
  }

  // AVSEEK_SIZE asks for the total size and must not move the position; AVSEEK_FORCE is only a
  // hint and is masked off. In 1000 bytes, offset -8 from SEEK_END lands on 992. The end itself is
  // a valid target, where the next Read gives AVERROR_EOF.
  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<MemoryReader*>(opaque);
    const auto size = static_cast<int64_t>(self->clip->Bytes().size());
    if (whence & AVSEEK_SIZE) return size;
    int64_t target = offset;
    if ((whence & ~AVSEEK_FORCE) == SEEK_CUR) target += self->position;
    if ((whence & ~AVSEEK_FORCE) == SEEK_END) target += size;
    if (target < 0 || target > size) return AVERROR(EINVAL);
    self->position = target;
    return target;
  }
};

}  // namespace

struct VideoDecoder::Impl {
  explicit Impl(const VideoLibraries& libraries) : av(libraries) {}

  const VideoLibraries& av;
  // The I/O context keeps this member's address, so an Impl must stay where it was made.
  MemoryReader reader;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  double timeBase = 0;
  int64_t startTime = 0;
  double frameDuration = 0;
  double lastTime = -1;
  bool draining = false;

  // Works on a half-opened decoder too, as the free calls accept null. The I/O buffer is freed
  // through io->buffer because libavformat may have replaced the one Open allocated, and closing
  // the format leaves a caller-made io alone.
  ~Impl() {
    av.sws_freeContext(scaler);
    av.av_frame_free(&frame);
    av.av_packet_free(&packet);
    av.avcodec_free_context(&codec);
    av.avformat_close_input(&format);
    if (io) av.av_freep(&io->buffer);
    av.avio_context_free(&io);
  }

  std::string Open() {
    auto* buffer = static_cast<uint8_t*>(av.av_malloc(kIoBufferSize));
    io = av.avio_alloc_context(buffer, kIoBufferSize, 0, &reader, &MemoryReader::Read, nullptr,
                               &MemoryReader::Seek);
    if (!io) {
      av.av_free(buffer);
      return "out of memory";
    }
    format = av.avformat_alloc_context();
    format->pb = io;
    if (int rc = av.avformat_open_input(&format, nullptr, nullptr, nullptr); rc < 0) {
      return "not a video: " + AvError(av, rc);  // format is freed by the failed open
    }
    if (int rc = av.avformat_find_stream_info(format, nullptr); rc < 0) return AvError(av, rc);
    const AVCodec* decoder = nullptr;
    stream = av.av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return "no video stream";
    return OpenCodec(decoder);
  }

  std::string OpenCodec(const AVCodec* decoder) {
    const AVStream* s = format->streams[stream];
    codec = av.avcodec_alloc_context3(decoder);
    if (!codec || av.avcodec_parameters_to_context(codec, s->codecpar) < 0) return "codec set-up";
    if (int rc = av.avcodec_open2(codec, decoder, nullptr); rc < 0) return AvError(av, rc);
    if (codec->width <= 0 || codec->height <= 0) return "no picture size";
    timeBase = av_q2d(s->time_base);
    startTime = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
    // The frame duration is the inverse of the rate: 25/1 gives 1/25 = 0.04 s. r_frame_rate is
    // used when no average is known.
    const AVRational rate = s->avg_frame_rate.num ? s->avg_frame_rate : s->r_frame_rate;
    frameDuration = rate.num ? av_q2d(av_inv_q(rate)) : 0;
    packet = av.av_packet_alloc();
    frame = av.av_frame_alloc();
    return {};
  }

  // One decoded frame into `frame`; 0, AVERROR_EOF or an error code.
  int Receive() {
    // The codec is asked first and fed only when it wants more, since one packet may yield no
    // frame or several. At the end of the file a null packet makes it give up the frames it still
    // holds; draining then keeps av_read_frame from being called again.
    while (true) {
      int rc = av.avcodec_receive_frame(codec, frame);
      if (rc != AVERROR(EAGAIN)) return rc;
      if (draining) return AVERROR_EOF;
      rc = av.av_read_frame(format, packet);
      if (rc == AVERROR_EOF) {
        draining = true;
        av.avcodec_send_packet(codec, nullptr);
        continue;
      }
      if (rc < 0) return rc;
      if (packet->stream_index == stream) rc = av.avcodec_send_packet(codec, packet);
      av.av_packet_unref(packet);
      if (rc < 0 && rc != AVERROR(EAGAIN)) return rc;
    }
  }

  bool Convert(std::vector<uint8_t>& rgba) {
    scaler = av.sws_getCachedContext(
        scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
        codec->width, codec->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return false;
    // The cast makes the product a size_t: 1920 x 1080 needs 8294400 bytes, in rows of 7680.
    rgba.resize(static_cast<size_t>(codec->width) * codec->height * 4);
    uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {codec->width * 4, 0, 0, 0};
    return av.sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides) >
           0;
  }

  // Stamps count in timeBase units from startTime: with 1/90000 and a start of 3000, stamp 93000
  // is 1.0 s. A frame without one follows the last by frameDuration, or is at 0 when it comes
  // first.
  double FrameTime() const {
    const int64_t stamp = frame->best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE) return lastTime < 0 ? 0 : lastTime + frameDuration;
    return static_cast<double>(stamp - startTime) * timeBase;
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::shared_ptr<const VideoClip> clip,
                                                 std::string* error) {
  if (!clip || clip->Bytes().empty()) {
    if (error) *error = "empty clip";
    return nullptr;
  }
  const VideoLibraries* libraries = VideoLibraries::Load(error);
  if (!libraries) return nullptr;
  auto impl = std::make_unique<Impl>(*libraries);
  // Set before Impl::Open, which already reads through it.
  impl->reader.clip = std::move(clip);
  if (std::string failure = impl->Open(); !failure.empty()) {
    if (error) *error = impl->reader.clip->Name() + ": " + failure;
    return nullptr;
  }
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

int VideoDecoder::Width() const {
  return m_Impl->codec->width;
}

int VideoDecoder::Height() const {
  return m_Impl->codec->height;
}

double VideoDecoder::FrameDuration() const {
  return m_Impl->frameDuration;
}

VideoDecoder::Result VideoDecoder::Next(std::vector<uint8_t>& rgba, double& time,
                                        std::string* error) {
  const int rc = m_Impl->Receive();
  if (rc == AVERROR_EOF) return Result::End;
  if (rc < 0 || !m_Impl->Convert(rgba)) {
    if (error) *error = rc < 0 ? AvError(m_Impl->av, rc) : "cannot convert the picture";
    return Result::Error;
  }
  // Taken before av_frame_unref clears the stamp, and kept in lastTime for a following frame that
  // has none.
  time = m_Impl->FrameTime();
  m_Impl->lastTime = time;
  m_Impl->av.av_frame_unref(m_Impl->frame);
  return Result::Frame;
}

// The backward flag seeks to a key frame at or before the start. The flush drops frames of the old
// position and lets a drained codec take packets again. If the seek fails, the codec and the
// fields here stay as they were.
bool VideoDecoder::Rewind() {
  Impl& d = *m_Impl;
  if (d.av.av_seek_frame(d.format, d.stream, d.startTime, AVSEEK_FLAG_BACKWARD) < 0) return false;
  d.av.avcodec_flush_buffers(d.codec);
  d.draining = false;
  d.lastTime = -1;
  return true;
}

}  // namespace engine
