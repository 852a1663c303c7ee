/*
 * Makes small sound and video files for the media tests, so that none need to be stored. The WAV
 * is put together byte by byte in memory. Ogg and MP4 go through StreamWriter, which joins an
 * FFmpeg encoder to a container file: Begin once, Send for each frame in order of pts, then
 * Finish. The frames belong to the writing functions, the encoder and the file to the
 * StreamWriter.
 */
#include "tests/media/MediaFiles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace media_test {
namespace {

// Lowest byte first, whatever the machine's own order: 22050 (0x5622) in 4 bytes gives 22 56 00
// 00.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Takes exactly four characters without the ending zero, so the text must have at least four; "fmt
// " needs its space.
void PutText(std::vector<uint8_t>& out, const char* text) {
  out.insert(out.end(), text, text + 4);
}

// Owns the encoder and the output file of one stream; Finish flushes and writes the end.
class StreamWriter {
 public:
  // Also runs after a Begin that failed part way, so each step accepts what was never made. The
  // file is closed through m_Format before that is freed; the stream belongs to m_Format and goes
  // with it.
  ~StreamWriter() {
    avcodec_free_context(&m_Codec);
    if (m_Format && m_Format->pb) avio_closep(&m_Format->pb);
    avformat_free_context(m_Format);
  }

  // The order matters: configure and the global header flag must come before the encoder opens,
  // its parameters are copied after that because opening fills them in, and the header is written
  // last, once the file is open.
  bool Begin(const std::filesystem::path& file, const char* container, const char* codecName,
             const std::function<void(AVCodecContext&)>& configure) {
    if (avformat_alloc_output_context2(&m_Format, nullptr, container, file.c_str()) < 0) {
      return false;
    }
    const AVCodec* codec = avcodec_find_encoder_by_name(codecName);
    if (!codec) return false;
    m_Stream = avformat_new_stream(m_Format, nullptr);
    m_Codec = avcodec_alloc_context3(codec);
    configure(*m_Codec);
    if (m_Format->oformat->flags & AVFMT_GLOBALHEADER)
      m_Codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(m_Codec, codec, nullptr) < 0) return false;
    avcodec_parameters_from_context(m_Stream->codecpar, m_Codec);
    // Only a wish: writing the header may change the stream's time base, so Send converts the
    // times of every packet.
    m_Stream->time_base = m_Codec->time_base;
    if (avio_open(&m_Format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0) return false;
    return avformat_write_header(m_Format, nullptr) >= 0;
  }

  AVCodecContext& Codec() { return *m_Codec; }
  void SetPacketDuration(int64_t duration) { m_PacketDuration = duration; }

  // One frame may give no packet, one or several, so packets are read until the encoder has no
  // more. A null frame tells the encoder to give out what it still holds. After a failed write the
  // rest is read but not written.
  bool Send(AVFrame* frame) {
    if (avcodec_send_frame(m_Codec, frame) < 0) return false;
    AVPacket* packet = av_packet_alloc();
    bool ok = true;
    while (avcodec_receive_packet(m_Codec, packet) == 0) {
      // Without a duration the last frame falls outside the container's edit list.
      if (packet->duration == 0) packet->duration = m_PacketDuration;
      av_packet_rescale_ts(packet, m_Codec->time_base, m_Stream->time_base);
      packet->stream_index = m_Stream->index;
      ok = ok && av_interleaved_write_frame(m_Format, packet) >= 0;
    }
    av_packet_free(&packet);
    return ok;
  }

  // The trailer is written only when flushing worked, and nothing can be sent afterwards.
  bool Finish() { return Send(nullptr) && av_write_trailer(m_Format) >= 0; }

 private:
  AVFormatContext* m_Format = nullptr;
  AVStream* m_Stream = nullptr;
  AVCodecContext* m_Codec = nullptr;
  int64_t m_PacketDuration = 0;  // in the codec's time base
};

}  // namespace

std::vector<uint8_t> ToneWav(double seconds, double frequency, int sampleRate) {
  const auto samples = static_cast<uint32_t>(seconds * sampleRate);
  std::vector<uint8_t> out;
  PutText(out, "RIFF");
  // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36, plus 2 bytes a sample. A tone of 0.1 s at 22050 Hz has 2205 samples, so
  // 4446.
  PutLe(out, 36 + samples * 2, 4);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, sampleRate, 4);
  // Bytes per second, then bytes per sample frame and bits per sample; all three follow from one
  // 16-bit channel and must agree.
  PutLe(out, sampleRate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  PutText(out, "data");
  PutLe(out, samples * 2, 4);
  for (uint32_t i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    const auto value = static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * frequency * t));
    // The cast keeps the bit pattern of negative samples, so -1 is written as FF FF.
    PutLe(out, static_cast<uint16_t>(value), 2);
  }
  return out;
}

bool WriteToneOgg(const std::filesystem::path& file, double seconds, double frequency) {
  constexpr int kRate = 22050;
  StreamWriter writer;
  const bool begun = writer.Begin(file, "ogg", "libvorbis", [](AVCodecContext& c) {
    c.sample_rate = kRate;
    c.sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&c.ch_layout, 1);
    c.bit_rate = 48000;
    // One tick is one sample, so a frame's pts is simply the number of its first sample.
    c.time_base = {1, kRate};
  });
  if (!begun) return false;
  AVCodecContext& codec = writer.Codec();
  AVFrame* frame = av_frame_alloc();
  frame->format = codec.sample_fmt;
  frame->sample_rate = kRate;
  av_channel_layout_copy(&frame->ch_layout, &codec.ch_layout);
  // A frame size of 0 means the encoder takes any size.
  frame->nb_samples = codec.frame_size > 0 ? codec.frame_size : 1024;
  av_frame_get_buffer(frame, 0);
  const auto total = static_cast<int64_t>(seconds * kRate);
  bool ok = true;
  // Writes whole frames only, so the tone is rounded up: 2205 samples in frames of 1024 take three
  // frames, 3072 samples.
  for (int64_t start = 0; ok && start < total; start += frame->nb_samples) {
    // The encoder may still hold the previous frame's buffer; this gives the frame a fresh one in
    // that case.
    av_frame_make_writable(frame);
    auto* data = reinterpret_cast<float*>(frame->data[0]);
    for (int i = 0; i < frame->nb_samples; ++i) {
      const double t = static_cast<double>(start + i) / kRate;
      data[i] = static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * frequency * t));
    }
    frame->pts = start;
    ok = writer.Send(frame);
  }
  av_frame_free(&frame);
  return ok && writer.Finish();
}

// The colours must not be empty, since the frame number is taken modulo their count. Width and
// height should be even, because the two colour planes are half as wide and half as high.
bool WriteTestVideo(const std::filesystem::path& file, int frames, int fps, int width, int height,
                    const std::vector<Rgb>& colours) {
  StreamWriter writer;
  const bool begun = writer.Begin(file, "mp4", "mpeg4", [&](AVCodecContext& c) {
    c.width = width;
    c.height = height;
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.time_base = {1, fps};
    c.framerate = {fps, 1};
    // Makes every frame a key frame, so each can be decoded without the ones before it.
    c.gop_size = 1;
    c.bit_rate = 400000;
  });
  if (!begun) return false;
  writer.SetPacketDuration(1);
  AVFrame* frame = av_frame_alloc();
  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = width;
  frame->height = height;
  av_frame_get_buffer(frame, 0);
  bool ok = true;
  for (int i = 0; ok && i < frames; ++i) {
    av_frame_make_writable(frame);
    const Rgb c = colours[i % colours.size()];
    // BT.601 studio range.
    const auto y = static_cast<uint8_t>(16 + (65.7 * c.r + 129.1 * c.g + 25.1 * c.b) / 255);
    const auto u = static_cast<uint8_t>(128 + (-37.9 * c.r - 74.5 * c.g + 112.4 * c.b) / 255);
    const auto v = static_cast<uint8_t>(128 + (112.4 * c.r - 94.2 * c.g - 18.2 * c.b) / 255);
    for (int row = 0; row < height; ++row) {
      // Rows are linesize bytes apart, which may be more than the width because of padding.
      std::fill_n(frame->data[0] + row * frame->linesize[0], width, y);
    }
    for (int row = 0; row < height / 2; ++row) {
      std::fill_n(frame->data[1] + row * frame->linesize[1], width / 2, u);
      std::fill_n(frame->data[2] + row * frame->linesize[2], width / 2, v);
    }
    frame->pts = i;
    ok = writer.Send(frame);
  }
  av_frame_free(&frame);
  return ok && writer.Finish();
}

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  // A bare file name has no parent folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as empty, the same as an empty file.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace media_test
