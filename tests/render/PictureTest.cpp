/*
 * Checks the engine's picture type on the CPU alone, without a display. Pictures are filled
 * through SetPixel or the constructor, encoded to PNG, decoded again and compared byte by byte
 * through Pixels, so the encoder and the decoder are tested against each other. The release test
 * depends on its order of calls, because each read after a release brings the pixels back. Input
 * that can't be decoded must come back as an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace test {
namespace {

TEST(PictureTest, PixelsReadWriteAndApplyBumpsVersion) {
  engine::Picture picture(3, 2, engine::Color{0, 0, 1, 1});
  EXPECT_EQ(picture.GetPixel(2, 1), (engine::Color{0, 0, 1, 1}));
  const uint64_t before = picture.Version();
  picture.SetPixel(1, 0, engine::Color{1, 0, 0, 1});
  // In a 3 by 2 picture, x runs from 0 to 2 and y from 0 to 1, so (7, 7) is outside on both axes.
  picture.SetPixel(7, 7, engine::Color::White());  // outside: ignored
  EXPECT_EQ(picture.GetPixel(1, 0), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(picture.GetPixel(-1, 0), engine::Color::Clear());
  // Writing pixels leaves the version alone; it moves when Apply is called, so several writes can
  // count as one change.
  EXPECT_EQ(picture.Version(), before);
  picture.Apply();
  EXPECT_GT(picture.Version(), before);
  // Five bytes can't fill six pixels in any layout, so the call has to refuse them.
  EXPECT_FALSE(picture.SetPixels(std::vector<uint8_t>(5)));
}

TEST(PictureTest, PngRoundTripKeepsEveryPixel) {
  engine::Picture picture(4, 3);
  for (int y = 0; y < 3; ++y) {
    // The divisors make each channel but blue vary: the pixel at (3, 2) is {1, 1, 0.5, 0.25}.
    // Alpha stays at 0.25 or more.
    for (int x = 0; x < 4; ++x)
      picture.SetPixel(x, y, engine::Color{x / 3.0f, y / 2.0f, 0.5f, 1 - x / 4.0f});
  }
  const std::vector<uint8_t> png = picture.EncodePng();
  // Eight bytes is the length of the PNG signature, whose second byte is the letter P.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  const std::optional<engine::Picture> decoded = engine::Picture::DecodePng(png);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->Width(), 4);
  EXPECT_EQ(decoded->Height(), 3);
  EXPECT_EQ(decoded->Pixels(), picture.Pixels());
}

// The renderer releases an uploaded picture's pixels: a decoded, unwritten picture reads the
// same pixels again from its PNG; a written or made one never loses its pixels.
TEST(PictureTest, ReleasedPixelsOnlyOfUnwrittenDecodedPicturesAndReadBackTheSame) {
  engine::Picture made(2, 2, engine::Color{1, 0, 0, 1});
  made.SetPixel(1, 1, engine::Color{0, 1, 0, 1});
  const std::vector<uint8_t> original = made.Pixels();
  std::optional<engine::Picture> decoded = engine::Picture::DecodePng(made.EncodePng());
  ASSERT_TRUE(decoded.has_value());
  const uint64_t version = decoded->Version();

  // Size, emptiness and version must answer as before the release. The GetPixel below brings the
  // pixels back, so they are released again before Pixels is tried.
  decoded->ReleasePixels();
  EXPECT_EQ(decoded->Width(), 2);
  EXPECT_FALSE(decoded->Empty());
  EXPECT_EQ(decoded->Version(), version);
  EXPECT_EQ(decoded->GetPixel(1, 1), (engine::Color{0, 1, 0, 1}));
  decoded->ReleasePixels();
  EXPECT_EQ(decoded->Pixels(), original);

  // The write starts from a released picture: SetPixel must first bring the old pixels back, or
  // the green at (1, 1) would be lost. The release after it must keep the pixels, as the PNG no
  // longer matches them.
  decoded->ReleasePixels();
  decoded->SetPixel(0, 0, engine::Color::White());
  decoded->ReleasePixels();
  EXPECT_EQ(decoded->GetPixel(0, 0), engine::Color::White());
  EXPECT_EQ(decoded->GetPixel(1, 1), (engine::Color{0, 1, 0, 1}));

  made.ReleasePixels();
  EXPECT_EQ(made.Pixels(), original);
}

TEST(PictureTest, BadPngIsNoneNotACrash) {
  EXPECT_FALSE(engine::Picture::DecodePng({}).has_value());
  EXPECT_FALSE(engine::Picture::DecodePng({0x89, 'P', 'N', 'G', 1, 2, 3}).has_value());
  EXPECT_FALSE(engine::Picture::LoadPng("/nonexistent/picture.png").has_value());
}

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// A one-pixel 24-bit BMP.
std::vector<uint8_t> Bmp() {
  return {'B', 'M', 58,  0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
          40,  0,   0,   0, 1, 0, 0, 0, 1, 0, 0,  0, 1, 0, 24, 0, 0, 0, 0, 0,
          4,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0,  // info header
          0,   0,   255, 0};  // one red pixel, padded
}

// The decoder reads whole pictures of other formats by their content; a PNG is asked for.
TEST(PictureTest, OtherPictureFormatsAreRefused) {
  const std::vector<uint8_t> others[] = {
      Bytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="3">)"
            R"(<rect width="2" height="3" fill="#ff0000"/></svg>)"),
      Bmp()};
  for (const std::vector<uint8_t>& bytes : others) {
    // On failure the first byte names the format: '<' for the SVG, 'B' for the BMP.
    EXPECT_FALSE(engine::Picture::DecodePng(bytes).has_value()) << bytes[0];
  }
}

}  // namespace
}  // namespace test
