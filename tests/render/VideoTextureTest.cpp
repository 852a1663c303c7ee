/*
 * Plays a tiny two-frame clip through a video player and follows each frame into the texture of
 * the widget on the same object. The clip is built in memory from flat colours, red and then
 * green, so a single pixel tells which frame is shown. The picture's version tells how often a
 * frame was uploaded, and the harness's step lengths decide when the next frame is due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/DrawList.h"
#include "tests/support/Harness.h"
#include "ui/UIVideoTexture.h"
#include "ui/UiDrawing.h"

namespace test {
namespace {

// One colour for a whole frame, a byte for each plane.
struct Yuv {
  uint8_t y, u, v;
};
constexpr Yuv kRed{81, 90, 240};  // BT.601 studio range
constexpr Yuv kGreen{145, 54, 34};
constexpr int kSize = 8;
// Must agree with the F4:1 rate in the clip's header: four frames a second is 0.25 s each.
constexpr double kFrameSeconds = 0.25;

// An uncompressed YUV4MPEG2 clip at 4 frames a second, one flat colour per frame, so
// the decoded frames are exact without an encoder.
std::shared_ptr<engine::VideoClip> FlatClip(const std::vector<Yuv>& frames) {
  // C444 stores the three planes at full size, so a frame is its marker and 3 * 8 * 8 = 192 bytes.
  // Another chroma layout would need other plane lengths below.
  const std::string header =
      "YUV4MPEG2 W" + std::to_string(kSize) + " H" + std::to_string(kSize) + " F4:1 Ip A1:1 C444\n";
  std::vector<uint8_t> bytes(header.begin(), header.end());
  for (const Yuv& frame : frames) {
    const std::string marker = "FRAME\n";
    bytes.insert(bytes.end(), marker.begin(), marker.end());
    // The planes follow each other whole, in the order Y, U, V.
    for (uint8_t plane : {frame.y, frame.u, frame.v})
      bytes.insert(bytes.end(), kSize * kSize, plane);
  }
  return std::make_shared<engine::VideoClip>("flat", std::move(bytes));
}

class VideoTextureTest : public ::testing::Test {
 protected:
  VideoTextureTest() {
    engine::GameObject* object = m_Harness.scene().CreateObject("Video");
    m_Player = object->AddComponent<engine::VideoPlayer>();
    // Playback waits for Play, so a test can look at the widget before a first frame exists.
    m_Player->playOnAwake = false;
    m_Player->SetClip(FlatClip({kRed, kGreen}));
    m_Widget = object->AddComponent<ui::UIVideoTexture>();
  }
  // Valid once a frame has arrived; before that the widget has no texture.
  const engine::Picture& Shown() const { return m_Widget->MainTexturePicture()->GetPicture(); }

  Harness m_Harness;
  engine::VideoPlayer* m_Player;
  ui::UIVideoTexture* m_Widget;
};

TEST_F(VideoTextureTest, DrawsNothingBeforeTheFirstFrame) {
  m_Harness.Step(1, 0.1f);
  EXPECT_EQ(m_Widget->MainTexturePicture(), nullptr);
  engine::DrawList list;
  ui::SubmitWidgets(m_Harness.scene(), list);
  EXPECT_TRUE(list.Commands().empty());
}

TEST_F(VideoTextureTest, EachNewFrameReachesTheTextureOnceAndTheLastOneStays) {
  m_Player->Play();
  m_Harness.Step(1, 0.1f);
  ASSERT_NE(m_Widget->MainTexturePicture(), nullptr);
  EXPECT_EQ(Shown().Width(), kSize);
  const engine::Color first = Shown().GetPixel(3, 3);
  EXPECT_GT(first.r, 0.9f);
  EXPECT_LT(first.g, 0.1f);
  const uint64_t firstVersion = Shown().Version();
  engine::DrawList list;
  ui::SubmitWidgets(m_Harness.scene(), list);
  ASSERT_EQ(list.Commands().size(), 1u);
  // The draw command uses the widget's own texture, so later frames need no new one.
  EXPECT_EQ(list.Commands()[0].texture, m_Widget->MainTexturePicture());

  // Still within the first frame's quarter second: nothing is uploaded again.
  m_Harness.Step(1, 0.1f);
  EXPECT_EQ(Shown().Version(), firstVersion);

  m_Harness.Step(1, 0.1f);  // 0.3 s: the second frame is due
  const std::shared_ptr<engine::Texture> texture = m_Widget->MainTexturePicture();
  // A step of exactly one version shows that the second frame was uploaded once.
  EXPECT_EQ(Shown().Version(), firstVersion + 1);
  EXPECT_GT(Shown().GetPixel(3, 3).g, 0.9f);
  EXPECT_LT(Shown().GetPixel(3, 3).r, 0.1f);

  // The clip lasts 0.5 s, and these steps take the time from 0.3 s to 1.3 s. The green frame must
  // stay on show without another upload.
  m_Harness.Step(4, kFrameSeconds);  // past the end: the player stops
  EXPECT_FALSE(m_Player->IsPlaying());
  EXPECT_EQ(m_Widget->MainTexturePicture(), texture);  // same size, same texture
  EXPECT_EQ(Shown().Version(), firstVersion + 1);
  EXPECT_GT(Shown().GetPixel(3, 3).g, 0.9f);
}

}  // namespace
}  // namespace test
