/*
 * Checks mesh building and draw-list ordering by numbers alone, with nothing rendered. The fill
 * and slice tests add pieces to a mesh and measure its vertices or its total triangle area; the
 * draw-list test reads back the sequence numbers that submission gave out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"

namespace test {
namespace {

// Area covered by a mesh's triangles (positions only).
float Area(const engine::Mesh& mesh) {
  // Half the absolute cross product of two edges, so winding does not matter. Overlapping
  // triangles count twice, which makes an overlap show up as too much area.
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const engine::Vec2 a = mesh.vertices[mesh.indices[i]].position;
    const engine::Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
    const engine::Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

const engine::Rect kBox{-50, -20, 50, 20};  // 100 x 40
const engine::Rect kFullUv{0, 0, 1, 1};

struct FillCase {
  engine::FillDirection direction;
  float amount;
  bool invert;
  float area;
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, CoversTheFilledShare) {
  engine::Mesh mesh;
  const FillCase& c = GetParam();
  engine::AppendFilled(mesh, kBox, kFullUv, c.direction, c.amount, c.invert,
                       engine::Color::White());
  EXPECT_NEAR(Area(mesh), c.area, 1e-2f);
}

// The whole box is 4000, so a straight fill of 0.25 covers 1000. A radial amount is a share of the
// turn, not of the area: an eighth gives 200, not 500.
INSTANTIATE_TEST_SUITE_P(
    Directions, FillTest,
    ::testing::Values(FillCase{engine::FillDirection::Horizontal, 0.25f, false, 1000},
                      FillCase{engine::FillDirection::Vertical, 0.5f, true, 2000},
                      FillCase{engine::FillDirection::Radial360, 0.5f, false, 2000},
                      // An eighth turn counter-clockwise leaves through the top edge at
                      // x = -20: a triangle of 20 x 20 / 2.
                      FillCase{engine::FillDirection::Radial360, 0.125f, true, 200},
                      FillCase{engine::FillDirection::Radial360, 1, false, 4000},
                      FillCase{engine::FillDirection::Horizontal, 0, false, 0}));

TEST(GeometryTest, HorizontalFillCutsUvWithThePicture) {
  engine::Mesh mesh;
  engine::AppendFilled(mesh, kBox, {0.5f, 0, 1, 0.5f}, engine::FillDirection::Horizontal, 0.5f,
                       false, engine::Color::White());
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // Half of -50..50 ends at x = 0, and the texture range 0.5..1 is cut at the same half: 0.5 + 0.5
  // * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, 0);
  EXPECT_FLOAT_EQ(mesh.vertices[1].uv.x, 0.75f);
}

TEST(GeometryTest, SlicedKeepsCornersAtPixelSize) {
  engine::Mesh mesh;
  engine::AppendSliced(mesh, {0, 0, 200, 100}, kFullUv, {10, 10, 10, 10}, {1 / 40.0f, 1 / 40.0f},
                       engine::Color::White());
  // Nine pieces of two triangles. They are laid out in rows of three from the bottom up, four
  // vertices each, so piece 6 starts the top row. Its 10-pixel border times 1/40 gives the uv of
  // 0.25.
  EXPECT_EQ(mesh.indices.size(), 9u * 6);
  // The top-left piece: 10 x 10 pixels, a quarter of the picture's uv on each axis.
  const engine::Vertex& topLeftOfCorner = mesh.vertices[6 * 4 + 0];
  const engine::Vertex& bottomRightOfCorner = mesh.vertices[6 * 4 + 2];
  EXPECT_EQ(topLeftOfCorner.position, (engine::Vec2{0, 100}));
  EXPECT_EQ(bottomRightOfCorner.position, (engine::Vec2{10, 90}));
  EXPECT_FLOAT_EQ(bottomRightOfCorner.uv.x, 0.25f);
  EXPECT_FLOAT_EQ(Area(mesh), 200 * 100);
}

TEST(DrawListTest, SortIsStableAndClearKeepsCapacity) {
  engine::DrawList list;
  const engine::Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const engine::Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  list.SubmitQuad({2, 0}, nullptr, corners, uvs, engine::Color::Clear());
  list.SubmitQuad({1, 5}, nullptr, corners, uvs, engine::Color::White());
  list.SubmitQuad({1, 5}, nullptr, corners, uvs, engine::Color::Black());
  list.SubmitQuad({1, -3}, nullptr, corners, uvs, engine::Color::White());
  const uint64_t unsorted = list.Digest();
  list.Sort();
  std::vector<uint32_t> order;
  for (const auto& c : list.Commands()) order.push_back(c.sequence);
  // Keys compare by the first number, then the second. The two {1, 5} quads keep their submission
  // order, so 1 comes before 2.
  EXPECT_EQ(order, (std::vector<uint32_t>{3, 1, 2, 0}));
  EXPECT_NE(list.Digest(), unsorted);

  const size_t capacity = list.Vertices().capacity();
  list.Clear();
  EXPECT_TRUE(list.Commands().empty());
  // Kept storage lets a list of the same size be filled again without allocating.
  EXPECT_EQ(list.Vertices().capacity(), capacity);
}

}  // namespace
}  // namespace test
