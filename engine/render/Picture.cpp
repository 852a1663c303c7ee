/*
 * Holds RGBA pixels and moves them to and from PNG. Loading a file hands its bytes to the
 * in-memory decoder, which checks the signature and header size, decodes, and keeps the PNG beside
 * the pixels. The pixels may then be dropped, and reads go through RestorePixels to bring them
 * back. Writing to the picture discards the PNG, while encoding works from the pixels through a
 * stream that appends to a vector.
 */
#include "engine/render/Picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Rounds to the nearest byte: 0.5 gives 127.5, which lround takes to 128, where a plain cast would
// give 127.
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255.0f));
}

// SDL_RWops that appends every write to a byte vector.
SDL_RWops* VectorWriter(std::vector<uint8_t>& out) {
  SDL_RWops* ops = SDL_AllocRW();
  ops->hidden.unknown.data1 = &out;
  ops->size = [](SDL_RWops*) -> Sint64 { return -1; };
  ops->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  ops->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  // SDL counts a write in items, not bytes, so the vector grows by size * count but the return is
  // count; a smaller number would read as a failed write.
  ops->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto* bytes = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size * count);
    return count;
  };
  ops->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return ops;
}

}  // namespace

Picture::Picture(int width, int height, Color fill)
    : m_Width(width > 0 ? width : 0), m_Height(height > 0 ? height : 0) {
  m_Pixels.resize(PixelBytes());
  const uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < m_Pixels.size(); ++i) m_Pixels[i] = rgba[i % 4];
}

const std::vector<uint8_t>& Picture::Pixels() const {
  RestorePixels();
  return m_Pixels;
}

void Picture::ReleasePixels() {
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  // Empty pixels beside a kept PNG mark the released state that RestorePixels looks for.
  if (m_Png) std::vector<uint8_t>().swap(m_Pixels);
}

void Picture::RestorePixels() const {
  if (!m_Png || !m_Pixels.empty()) return;
  if (std::optional<Picture> decoded = DecodeRgba(*m_Png)) m_Pixels = std::move(decoded->m_Pixels);
  // Decoded once already, so only a failing allocation leaves it short: read as clear.
  if (m_Pixels.size() != PixelBytes()) m_Pixels.assign(PixelBytes(), 0);
}

void Picture::PrepareWrite() {
  // The order matters: once the PNG is gone RestorePixels returns at once, and released pixels
  // would be lost.
  RestorePixels();
  m_Png.reset();
}

Color Picture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return Color::Clear();
  RestorePixels();
  // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = &m_Pixels[Offset(x, y)];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Picture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
  PrepareWrite();
  uint8_t* p = &m_Pixels[Offset(x, y)];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

bool Picture::SetPixels(std::vector<uint8_t> rgba) {
  if (rgba.size() != PixelBytes()) return false;
  m_Png.reset();
  m_Pixels = std::move(rgba);
  return true;
}

namespace {

// The decoder recognises many formats by their content whatever type it is asked for, so only
// bytes that open with the PNG signature reach it.
bool HasPngSignature(const std::vector<uint8_t>& bytes) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return bytes.size() >= sizeof kSignature &&
         std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

// Width and height from the PNG header, read before decoding so that a picture too large
// to be sound is refused before any pixel memory is taken.
bool HeaderWithinLimit(const std::vector<uint8_t>& bytes) {
  // The signature takes 8 bytes and the header chunk's length and type 8 more, so width sits at 16
  // and height at 20, both big-endian: bytes 00 00 10 00 read as 4096, which still passes.
  constexpr size_t kHeaderEnd = 24;
  if (bytes.size() < kHeaderEnd) return true;  // the decoder reports what it cannot read
  auto read32 = [&bytes](size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
           (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
  };
  return read32(16) <= Picture::kMaxSide && read32(20) <= Picture::kMaxSide;
}

}  // namespace

std::optional<Picture> Picture::DecodePng(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return std::nullopt;
  if (!HasPngSignature(bytes)) {
    Log::Error("PNG decode failed: no PNG signature");
    return std::nullopt;
  }
  if (!HeaderWithinLimit(bytes)) {
    Log::Error("PNG refused: larger than 4096 pixels on a side");
    return std::nullopt;
  }
  std::optional<Picture> picture = DecodeRgba(bytes);
  if (picture) picture->m_Png = std::make_shared<const std::vector<uint8_t>>(bytes);
  return picture;
}

std::optional<Picture> Picture::DecodeRgba(const std::vector<uint8_t>& bytes) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = IMG_LoadPNG_RW(in);
  // The loader leaves the stream open, so it is closed here whether or not the decode worked; the
  // bytes stay with the caller.
  SDL_RWclose(in);
  if (!loaded) {
    Log::Error(std::string("PNG decode failed: ") + IMG_GetError());
    return std::nullopt;
  }
  // On little-endian machines this packed format lies in memory as R, G, B, A, the order m_Pixels
  // uses.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Picture picture(rgba->w, rgba->h);
  // Rows are copied singly because the surface's pitch may be wider than its width * 4.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&picture.m_Pixels[picture.Offset(0, y)],
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return picture;
}

std::optional<Picture> Picture::LoadPng(const std::string& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    Log::Error("PNG not found: " + filePath);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  return DecodePng(bytes);
}

std::vector<uint8_t> Picture::EncodePng() const {
  std::vector<uint8_t> out;
  if (Empty()) return out;
  RestorePixels();
  // The surface borrows m_Pixels rather than copying them, so they must stay put until it is
  // freed.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(m_Pixels.data()), m_Width, m_Height,
                                         32, m_Width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return out;
  // The final 1 has the save close the writer, whose close callback frees it.
  if (IMG_SavePNG_RW(surface, VectorWriter(out), 1) != 0) {
    Log::Error(std::string("PNG encode failed: ") + IMG_GetError());
    out.clear();
  }
  SDL_FreeSurface(surface);
  return out;
}

bool Picture::SavePng(const std::string& filePath) const {
  const std::vector<uint8_t> bytes = EncodePng();
  // Checked before the file is opened, so a failed encode leaves an existing file as it was.
  if (bytes.empty()) return false;
  std::ofstream out(filePath, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace engine
