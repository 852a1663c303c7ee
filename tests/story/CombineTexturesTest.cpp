/*
 * Checks how CombineTextures lays a face over a body: where the face lands, how the alphas mix,
 * and that the parts falling outside the body are dropped. The worked positions count rows from
 * the bottom while GetPixel counts them from the top, so the expected values have to be converted.
 */
#include <gtest/gtest.h>

#include "story/character/CombineTextures.h"

using Quillmark::CombineTextures;

namespace {

const engine::Color kBody{0, 0, 1, 1};
const engine::Color kFace{1, 0, 0, 1};

TEST(CombineTexturesTest, FaceLandsCentredFromTheBottomWithoutItsFirstColumn) {
  const engine::Picture body(10, 20, kBody);
  const engine::Picture face(4, 4, kFace);
  // x0 = ceil(6 / 2) = 3; y0 = ceil(20 - 2) + 0 - 10 = 8 rows above the bottom.
  const engine::Picture combined = CombineTextures(body, face, {0, -10});
  // Row 8 from the bottom is y = 20 - 1 - 8 = 11 for GetPixel.
  auto at = [&combined](int x, int rowFromBottom) {
    return combined.GetPixel(x, combined.Height() - 1 - rowFromBottom);
  };
  // Face columns 1 to 3 cover x 4 to 6 and the rows cover 8 to 11; the checks sit on both sides of
  // each edge.
  EXPECT_EQ(at(3, 8), kBody) << "face column 0 is left out";
  EXPECT_EQ(at(4, 8), kFace);
  EXPECT_EQ(at(6, 11), kFace);
  EXPECT_EQ(at(7, 8), kBody);
  EXPECT_EQ(at(4, 12), kBody);
  EXPECT_EQ(at(4, 7), kBody);
  EXPECT_EQ(body.GetPixel(4, 11), kBody) << "the body picture is not changed";
}

TEST(CombineTexturesTest, MixFollowsTheAlphasAndSkipsPixelsOutsideTheBody) {
  engine::Picture body(4, 4, kBody);
  body.SetPixel(2, 0, engine::Color::Clear());
  engine::Picture face(4, 4, {1, 0, 0, 0.5f});
  // This is face row 3 from the bottom, so it lands on body row 1 and is read back at y = 2.
  face.SetPixel(1, 0, engine::Color::Clear());
  const engine::Picture combined = CombineTextures(body, face, {0, -4});
  // x0 = 0, y0 = ceil(4 - 2) + 0 - 4 = -2: face rows 2 and 3 land on body rows 0 and 1.
  const engine::Color half = combined.GetPixel(2, 3);
  EXPECT_NEAR(half.r, 0.5f, 0.01f);
  EXPECT_NEAR(half.b, 0.5f, 0.01f);
  EXPECT_EQ(half.a, 1.0f);
  EXPECT_EQ(combined.GetPixel(1, 2), kBody) << "a clear face pixel keeps the body";
  EXPECT_EQ(combined.GetPixel(2, 0).a, 0) << "rows above the face's reach are untouched";
  EXPECT_NEAR(CombineTextures(engine::Picture(4, 4), face, {0, -4}).GetPixel(2, 3).a, 0.5f, 0.01f)
      << "on a clear body the face pixel is taken as it is";
}

}  // namespace
