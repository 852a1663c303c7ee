/*
 * Plays a small generated video in stepped frame time and checks the pixels shown, the frame count
 * and the end and error events. MakePlayer subscribes counters to both events while the object is
 * still inactive, then the test activates it or calls Play and steps the harness. Playback follows
 * the stepped time, so each expected frame follows from the sum of the steps.
 */
#include "engine/media/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/media/VideoDecoder.h"
#include "tests/media/MediaFiles.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::VideoClip;
using engine::VideoPlayer;

// Ten 32x32 frames at 10 per second: red, green, blue, red ...; the clip lasts one second.
class VideoPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        media_test::WriteTestVideo(file, 10, 10, 32, 32, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}));
  }

  // Activation can start playing, so the clip and both subscriptions have to be in place before
  // it. The counters are shared by all players of one test, and a further call replaces the stored
  // connections.
  VideoPlayer* MakePlayer(std::shared_ptr<VideoClip> clip) {
    auto* object = harness.scene().CreateObject("Video");
    object->SetActive(false);
    auto* player = object->AddComponent<VideoPlayer>();
    player->SetClip(std::move(clip));
    ends = player->LoopPointReached().Subscribe([this](VideoPlayer&) { ++endCount; });
    errors = player->ErrorReceived().Subscribe(
        [this](VideoPlayer&, const std::string& reason) { errorReasons.push_back(reason); });
    return player;
  }

  test::TempFolder folder;
  // Initialised from the folder, so it must stay declared after it.
  std::filesystem::path file = folder.Path() / "Cut.mp4";
  test::Harness harness;
  int endCount = 0;
  std::vector<std::string> errorReasons;
  // Declared last and so destroyed first, before the counters that the handlers write to and
  // before the harness.
  engine::Connection ends, errors;
};

TEST_F(VideoPlayerTest, DecodesFramesAsFrameTimePassesAndReportsTheEndOnce) {
  VideoPlayer* player = MakePlayer(VideoClip::LoadFile(file));
  player->gameObject().SetActive(true);  // plays on enable
  EXPECT_TRUE(player->IsPlaying());
  harness.Step(1, 0.05f);
  EXPECT_EQ(player->Width(), 32);
  EXPECT_EQ(player->Height(), 32);
  // Four bytes a pixel, in the order red, green, blue, alpha.
  ASSERT_EQ(player->Pixels().size(), 32u * 32u * 4u);
  EXPECT_EQ(player->FrameCount(), 1u);
  // Video coding is lossy, so the colours are checked against wide thresholds instead of exact
  // values.
  EXPECT_GT(player->Pixels()[0], 200);  // red
  EXPECT_LT(player->Pixels()[1], 60);
  EXPECT_EQ(player->Pixels()[3], 255);

  harness.Step(2, 0.05f);  // 0.15 s: the second frame (green) is shown
  EXPECT_EQ(player->FrameCount(), 2u);
  EXPECT_GT(player->Pixels()[1], 200);

  // 19 steps of 0.05 s make 0.95 s, inside the tenth frame's span from 0.9 to 1.0 s.
  harness.Step(16, 0.05f);  // 0.95 s: the last frame shows, the clip has not ended
  EXPECT_EQ(player->FrameCount(), 10u);
  EXPECT_EQ(endCount, 0);
  EXPECT_TRUE(player->IsPlaying());
  harness.Step(1, 0.05f);  // 1.0 s
  EXPECT_EQ(endCount, 1);
  EXPECT_FALSE(player->IsPlaying());
  // More time after the end must not report it again.
  harness.Step(10, 0.05f);
  EXPECT_EQ(endCount, 1);
  EXPECT_TRUE(errorReasons.empty());
}

TEST_F(VideoPlayerTest, LoopingStartsOverAfterEachEnd) {
  VideoPlayer* player = MakePlayer(VideoClip::LoadFile(file));
  player->isLooping = true;
  player->gameObject().SetActive(true);
  // Ten steps pass the ends at 1.0 and 2.0 s, which leaves 0.5 s: Time counts from the start of
  // the current round.
  harness.Step(10, 0.25f);  // 2.5 s
  EXPECT_EQ(endCount, 2);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(player->Time(), 0.5, 1e-4);
}

TEST_F(VideoPlayerTest, MissingOrUndecodableClipRaisesAnErrorInsteadOfWaiting) {
  media_test::WriteBytes(folder.Path() / "Broken.mp4",
                         {'n', 'o', 't', ' ', 'v', 'i', 'd', 'e', 'o'});
  // Three ways to have nothing to play: no clip at all, bytes that are not a video, and no bytes.
  const std::vector<std::shared_ptr<VideoClip>> clips = {
      nullptr, VideoClip::LoadFile(folder.Path() / "Broken.mp4"),
      std::make_shared<VideoClip>("Empty", std::vector<uint8_t>{})};
  for (const auto& clip : clips) {
    // Cleared for each player because the list is shared; the end count is not, as it must stay 0
    // throughout.
    errorReasons.clear();
    VideoPlayer* player = MakePlayer(clip);
    player->gameObject().SetActive(true);
    harness.Step(1, 0.25f);
    EXPECT_EQ(errorReasons.size(), 1u);
    EXPECT_FALSE(player->IsPlaying());
    // Further frames must not raise the error again.
    harness.Step(4, 0.25f);
    EXPECT_EQ(errorReasons.size(), 1u);
    EXPECT_EQ(endCount, 0);
  }
  EXPECT_EQ(VideoClip::LoadFile(folder.Path() / "Absent.mp4"), nullptr);
}

TEST_F(VideoPlayerTest, StopAndPlayAgainRestartsFromTheFirstFrame) {
  VideoPlayer* player = MakePlayer(VideoClip::LoadFile(file));
  player->playOnAwake = false;
  player->gameObject().SetActive(true);
  harness.Step(2, 0.25f);
  EXPECT_EQ(player->FrameCount(), 0u);
  player->Play();
  harness.Step(2, 0.25f);
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  player->Play();
  harness.Step(1, 0.05f);
  // Stopped at 0.5 s, a resumed clip would now be at 0.55 s and show its sixth frame, which is
  // blue. Time 0.05 and a red pixel prove the restart.
  EXPECT_NEAR(player->Time(), 0.05, 1e-4);
  EXPECT_GT(player->Pixels()[0], 200);  // red again
  player->gameObject().SetActive(false);
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
