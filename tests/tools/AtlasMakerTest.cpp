/*
 * Tests the atlas maker in three stages: placing sprites on a page, refusing faulty descriptions,
 * and colouring single pixels of a drawn shape. Each test calls the tool's functions directly on
 * values in memory.
 */
#include <gtest/gtest.h>

#include "tools/atlas_maker/AtlasDescription.h"
#include "tools/atlas_maker/AtlasPacking.h"

namespace {

TEST(AtlasPacking, SpritesNeitherOverlapNorLeaveThePage) {
  const std::vector<std::pair<int, int>> sizes = {{64, 64}, {64, 40},  {24, 24}, {300, 20},
                                                  {8, 8},   {120, 90}, {48, 48}, {500, 12}};
  const PackedPage page = PackSprites(sizes);
  // An assertion, because the loop below indexes areas by sprite number; area i belongs to size i.
  ASSERT_EQ(page.areas.size(), sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const PackedArea a = page.areas[i];
    EXPECT_GE(a.x, 0);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.x + sizes[i].first, page.width);
    EXPECT_LE(a.y + sizes[i].second, page.height);
    // Comparing with earlier sprites alone covers each pair once.
    for (size_t j = 0; j < i; ++j) {
      const PackedArea b = page.areas[j];
      // Touching edges count as apart: a 64-wide sprite at x 0 and another at x 64 pass, since 0 +
      // 64 <= 64.
      const bool apart = a.x + sizes[i].first <= b.x || b.x + sizes[j].first <= a.x ||
                         a.y + sizes[i].second <= b.y || b.y + sizes[j].second <= a.y;
      EXPECT_TRUE(apart) << "sprites " << i << " and " << j << " overlap";
    }
  }
  EXPECT_EQ(page.width, 512);  // the 500-wide sprite needs it
}

TEST(AtlasDescription, RefusesBadDescriptionsNamingTheMember) {
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"texture":"UI/A","atlas":"UI/B"})", "sprites"},
      {R"({"texture":"../A","atlas":"UI/B","sprites":[{"name":"a","width":4,"height":4}]})",
       "relative paths"},
      {R"({"texture":"UI/A","atlas":"UI/B","sprites":[{"name":"a","width":0,"height":4}]})",
       "sprite 1 (a): width/height"},
      {R"({"texture":"UI/A","atlas":"UI/B","sprites":[{"name":"a","width":4,"height":4,"shape":"blob"}]})",
       "shape: unknown \"blob\""},
      {R"({"texture":"UI/A","atlas":"UI/B","sprites":[{"name":"a","width":4,"height":4,"fill":"red"}]})",
       "fill: expected"},
      {R"({"texture":"UI/A","atlas":"UI/B","sprites":[{"name":"a","width":4,"height":4,"border":[1,2]}]})",
       "border"},
      {R"({"texture":"UI/A","atlas":"UI/B","sprites":[{"name":"a","width":4,"height":4},{"name":"a","width":4,"height":4}]})",
       "named twice"},
  };
  // Each text is valid JSON, so the refusal comes from the description's rules. The message is
  // matched as a fragment, which leaves the rest of the wording free.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseAtlasDescription(engine::Json::parse(c.json), error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(SpriteShapes, PanelHasClearCornersEdgeAndFill) {
  SpriteLook look;
  look.shape = "panel";
  look.fill = *ParseHexColor("#102030");
  look.edge = *ParseHexColor("#FFFFFF80");
  look.radius = 12;
  look.edgeWidth = 3;
  // The corner pixel lies about 16 from the centre of the corner's arc, beyond the radius of 12.
  EXPECT_EQ(SpriteColor(look, 64, 64, 0, 0).a, 0);
  EXPECT_EQ(SpriteColor(look, 64, 64, 32, 32), look.fill);
  // Row 1 is inside the 3-pixel edge, and column 32 is far from the rounded corners.
  const engine::Color edge = SpriteColor(look, 64, 64, 32, 1);
  EXPECT_EQ(edge.r, 1);
  // Alpha 80 in hex is 128 / 255, about 0.502, hence the tolerance.
  EXPECT_NEAR(edge.a, 0.5f, 0.01f);
}

}  // namespace
