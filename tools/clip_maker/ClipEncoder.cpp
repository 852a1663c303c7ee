/*
 * Draws each frame in memory, converts it from RGB to planar YUV, encodes it and muxes the packets
 * into an MP4 file. The FFmpeg calls depend on their order: the encoder is configured and opened
 * before its parameters are copied to the stream, the header precedes the packets, and the encoder
 * is drained before the trailer. Every FFmpeg object is held by a unique_ptr with its own deleter,
 * so an early return on failure releases what was acquired so far.
 */
#include "tools/clip_maker/ClipEncoder.h"

#include <cstring>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// The file handle hangs off the context, so it has to be closed before the context is freed.
// Formats flagged AVFMT_NOFILE have no handle of ours to close.
struct OutputCloser {
  void operator()(AVFormatContext* format) const {
    if (format && !(format->oformat->flags & AVFMT_NOFILE)) avio_closep(&format->pb);
    avformat_free_context(format);
  }
};
// FFmpeg's free function wants the address of the pointer so that it can null it; here that is the
// deleter's own parameter. The frame and packet deleters work the same way.
struct CodecCloser {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameCloser {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketCloser {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleCloser {
  void operator()(SwsContext* scale) const { sws_freeContext(scale); }
};

std::string Reason(const std::string& step, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return step + ": " + text;
}

// Sends one frame (none flushes) and writes every packet the encoder hands back.
int Encode(AVCodecContext* codec, AVFrame* frame, AVPacket* packet, AVFormatContext* format,
           AVStream* stream) {
  int code = avcodec_send_frame(codec, frame);
  // One frame may yield no packet or several, so packets are taken until the encoder asks for more
  // input (EAGAIN) or is drained (EOF). Both are normal ends and return 0.
  while (code >= 0) {
    code = avcodec_receive_packet(codec, packet);
    if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return 0;
    if (code < 0) return code;
    // Time stamps arrive in encoder ticks but must be written in the stream's. From 1/12 to a
    // stream base of 1/12288, for example, frame 1 becomes 1024.
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    // The muxer takes over the packet's data and leaves the packet blank, so the same packet can
    // be used in the next round.
    code = av_interleaved_write_frame(format, packet);
  }
  return code;
}

}  // namespace

bool EncodeClip(const std::string& path, const ClipSettings& settings, std::string& error) {
  AVFormatContext* rawFormat = nullptr;
  int code = avformat_alloc_output_context2(&rawFormat, nullptr, "mp4", path.c_str());
  // Declared first and therefore destroyed last, after the encoder, frame and scaler.
  std::unique_ptr<AVFormatContext, OutputCloser> format(rawFormat);
  if (code < 0) return error = Reason("output", code), false;

  const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  if (!encoder) return error = "no MPEG-4 encoder in libavcodec", false;
  std::unique_ptr<AVCodecContext, CodecCloser> codec(avcodec_alloc_context3(encoder));
  AVStream* stream = avformat_new_stream(format.get(), nullptr);
  if (!codec || !stream) return error = "out of memory", false;
  codec->width = settings.size.width;
  codec->height = settings.size.height;
  // One tick per frame, which lets the frame's index serve as its time stamp.
  codec->time_base = {1, settings.framesPerSecond};
  codec->framerate = {settings.framesPerSecond, 1};
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  codec->bit_rate = settings.bitRate;
  // The key frame interval equals the frame rate, so it spans one second of video.
  codec->gop_size = settings.framesPerSecond;
  // MP4 keeps the codec headers in the container rather than in the packets. The flag has no
  // effect unless it is set before the encoder is opened.
  if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if ((code = avcodec_open2(codec.get(), encoder, nullptr)) < 0)
    return error = Reason("encoder", code), false;
  // Copied after opening, because opening is what produces the codec headers the stream has to
  // carry.
  if ((code = avcodec_parameters_from_context(stream->codecpar, codec.get())) < 0)
    return error = Reason("stream", code), false;
  // This is a request: writing the header may replace it, which is why Encode reads the stream's
  // base for every packet.
  stream->time_base = codec->time_base;

  if ((code = avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
    return error = Reason("open " + path, code), false;
  if ((code = avformat_write_header(format.get(), nullptr)) < 0)
    return error = Reason("header", code), false;

  std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
  std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
  if (!frame || !packet) return error = "out of memory", false;
  frame->format = codec->pix_fmt;
  frame->width = codec->width;
  frame->height = codec->height;
  // The buffer's size is worked out from the format, width and height, so those must be set first.
  if ((code = av_frame_get_buffer(frame.get(), 0)) < 0) return error = Reason("frame", code), false;
  std::unique_ptr<SwsContext, ScaleCloser> scale(
      sws_getContext(codec->width, codec->height, AV_PIX_FMT_RGB24, codec->width, codec->height,
                     AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scale) return error = "no colour conversion", false;

  for (int i = 0; i < settings.frameCount; ++i) {
    const std::vector<uint8_t> rgb = DrawClipFrame(settings.size, i, settings.frameCount);
    const uint8_t* rows[1] = {rgb.data()};
    // RGB24 is a single plane without row padding, so a 144-pixel row takes 432 bytes.
    const int strides[1] = {settings.size.width * 3};
    // The encoder may still hold a reference to the last picture; this gives the frame a fresh
    // buffer in that case, so the drawing does not alter it.
    if ((code = av_frame_make_writable(frame.get())) < 0)
      return error = Reason("frame", code), false;
    sws_scale(scale.get(), rows, strides, 0, codec->height, frame->data, frame->linesize);
    frame->pts = i;
    if ((code = Encode(codec.get(), frame.get(), packet.get(), format.get(), stream)) < 0)
      return error = Reason("encode", code), false;
  }
  // A null frame puts the encoder into draining, which brings out packets it still held back.
  if ((code = Encode(codec.get(), nullptr, packet.get(), format.get(), stream)) < 0)
    return error = Reason("flush", code), false;
  if ((code = av_write_trailer(format.get())) < 0) return error = Reason("trailer", code), false;
  return true;
}
