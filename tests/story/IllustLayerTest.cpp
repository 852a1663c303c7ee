/*
 * Plays illustration rows on the real layer and reads the result from its slots, the story camera
 * and the mask parts. A test builds records, hands them over with Play, then either steps frames
 * or taps through FinishDirection. Play itself already accounts for one frame of 0.25 s, so n
 * further steps put a direction at (n + 1) * 0.25 s. The ends counter grows with each callback and
 * is not reset within a test, so later checks compare it with an earlier value or a running total.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "framework/screens/GameManager.h"
#include "story/illust/UIIllust.h"
#include "story/illust/UIIllustSlot.h"
#include "tests/story/LayerTestKit.h"

namespace storytest {
namespace {

using Slot = UIIllustSlot;

class IllustLayerTest : public LayerFixture {
 public:
  void SetUp() override {
    LayerFixture::SetUp();
    Quillmark::GameManager::Instance()->InitDefaultScreenSize(
        720, 1280, Quillmark::ScreenOrientation::Portrait);
    AddPicture("Textures/Illust/il_red", 400, 300, {0.9f, 0.2f, 0.2f, 1});
    AddPicture("Textures/Illust/il_blue", 200, 200, {0.2f, 0.3f, 0.9f, 1});
    // Each mask shape comes with a matching Edge picture. One of the shapes also serves as an
    // ordinary picture in the staggered test.
    for (const char* shape : {"TriangleLeft", "TriangleRight", "GunHandRec"}) {
      AddPicture(std::string("Textures/Illust/") + shape, 720, 420, {1, 1, 1, 1});
      AddPicture(std::string("Textures/Illust/") + shape + "Edge", 720, 420, {0, 0, 0, 1});
    }
    illust = OpenLayer<UIIllust>("Prefabs/UI/VisualNovel/UIIllust");
    ASSERT_NE(illust, nullptr);
  }
  VNIllustData Record(int32_t code, float duration, float value = 0, const char* image = "il_red") {
    VNIllustData data;
    data.IMAGE_NAME = image;
    data.EFFECT = static_cast<VNIllustData::kEFFECT>(code);
    data.DURATION = duration;
    data.VALUE = value;
    return data;
  }
  // The list is moved into the fixture, so it outlives the call. An empty list releases the slots
  // and still calls back.
  void Play(std::vector<VNIllustData> list) {
    rows = std::move(list);
    illust->UpdateUI(rows, [this] { ++ends; });
  }
  // Gives null for an index past the end or a slot of another type.
  Slot* SlotAt(size_t i) {
    return i < illust->Slots().size() ? dynamic_cast<Slot*>(illust->Slots()[i].Get()) : nullptr;
  }

  UIIllust* illust = nullptr;
  std::vector<VNIllustData> rows;
  int ends = 0;
};

// What a case reads from the first slot, the story camera or the mask parts.
using Probe = std::function<float(IllustLayerTest&)>;

// This probe and those below read slot 0 without a check, apart from the camera one, so they need
// a row on screen.
float Alpha(IllustLayerTest& t) {
  return t.SlotAt(0)->Texture()->Alpha();
}
float Red(IllustLayerTest& t) {
  return t.SlotAt(0)->Texture()->GetColor().r;
}
// How much of the picture shows: its brightness times its alpha.
float Shade(IllustLayerTest& t) {
  // Code 3 ends with brightness 0 when played and alpha 0 when tapped. The product is 0 in both
  // cases, so one probe serves both.
  return Red(t) * Alpha(t);
}
float Scale(IllustLayerTest& t) {
  return t.SlotAt(0)->Texture()->transform().localScale.x;
}
// The angle is signed: a picture a quarter of the way through a turn from -90 reads -67.5, not
// 292.5.
float Turn(IllustLayerTest& t) {
  return t.SlotAt(0)->Texture()->transform().localEulerAngles.z;
}
float PictureX(IllustLayerTest& t) {
  return t.SlotAt(0)->Texture()->transform().localPosition.x;
}
float CameraY(IllustLayerTest& t) {
  return t.camera->transform().localPosition.y;
}
// The width the panel lets through, nothing once the picture is transparent.
float ShownWidth(IllustLayerTest& t) {
  // A panel that does not clip lets the whole picture through, so its own width is used instead,
  // 400 for il_red.
  const ui::UIPanel* panel = t.SlotAt(0)->Panel();
  const float width =
      panel->Clips() ? panel->ClipSize().x : static_cast<float>(t.SlotAt(0)->Texture()->Width());
  return width * Alpha(t);
}
float MaskX(IllustLayerTest& t) {
  return t.SlotAt(0)->PanelMask()->transform().localPosition.x;
}
float Fill(IllustLayerTest& t) {
  return t.SlotAt(0)->TextureBGMask()->FillAmount();
}

// One table row: what to play, what to read, and the value expected at each moment.
struct DirectionCase {
  int32_t code;
  float duration;
  float value;
  Probe probe;
  // After UpdateUI (its first step added one quarter-second frame), after `middleFrames`
  // more frames, and once the layer called back.
  float start;
  int middleFrames;
  float middle;
  float end;
  // After a tap at the start instead.
  float tapped;
};

TEST_F(IllustLayerTest, EveryDirectionAtStartMiddleEndAndAfterATap) {
  // Some values traced: code 8 without a value grows from 1 to 2, so it reads 1.25 after 0.25 s,
  // and with value 3 it reads 1.5. Code 13 opens from width 1 to 400 in half of its 2 s, giving 1
  // + 399 * 0.25 = 100.75. Code 17 starts 360 to the left and has 270 left after the first frame.
  // Code 2 with duration 0 still takes one second.
  const DirectionCase cases[] = {
      {1, 1, 0, Alpha, 0.75f, 1, 0.5f, 0, 0},
      {2, 0, 0, Alpha, 0.25f, 1, 0.5f, 1, 1},
      {3, 2, 0, Shade, 0.25f, 4, 0.75f, 0, 0},  // ends black; a tap leaves it transparent
      {4, 2, 0, Red, 0.75f, 4, 0.25f, 1, 1},
      {7, 2, 0, CameraY, -160, 1, 0, 0, 0},
      {8, 1, 0, Scale, 1.25f, 1, 1.5f, 2, 2},
      {8, 1, 3, Scale, 1.5f, 1, 2, 3, 3},
      {9, 1, 0, Scale, 1.75f, 1, 1.5f, 1, 1},
      {10, 1, 0, Scale, 1.25f, 8, 2.25f, 4, 3},  // a tap stops at 3, played it ends at 4
      {11, 1, 0, Scale, 3.75f, 8, 2.75f, 1, 1},
      {12, 1, 0, Scale, 2, 1, 3, 5, 5},
      {13, 2, 0, ShownWidth, 100.75f, 1, 200.5f, 400, 400},
      {14, 2, 0, ShownWidth, 400, 5, 200.5f, 0, 0},
      {15, 1, 0, Turn, -67.5f, 1, -45, 0, 0},
      {17, 1, 0, PictureX, -270, 1, -180, 0, 0},
      {18, 1, 0, PictureX, 270, 1, 180, 0, 0},
      {20, 1, 0, MaskX, -270, 1, -180, 0, 0},
      {21, 1, 0, MaskX, 270, 1, 180, 0, 0},
      {26, 1, 0, Fill, 0.25f, 1, 0.5f, 1, 1},
  };
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " value " << c.value);
    Play({Record(c.code, c.duration, c.value)});
    EXPECT_NEAR(c.probe(*this), c.start, 1e-3);
    h.Step(c.middleFrames);
    EXPECT_NEAR(c.probe(*this), c.middle, 1e-3);
    // Read before the ending, so that the callback of the empty row closing the previous case is
    // not counted.
    const int before = ends;
    ASSERT_TRUE(h.StepUntil([&] { return ends > before; }, 200));
    EXPECT_NEAR(c.probe(*this), c.end, 1e-3);
    EXPECT_FALSE(illust->EnableDirection());

    Play({Record(c.code, c.duration, c.value)});
    illust->FinishDirection();
    // One callback from the played run and one from the tapped run.
    EXPECT_EQ(ends, before + 2);
    EXPECT_NEAR(c.probe(*this), c.tapped, 1e-3);
    // Releases the slot, so the next case does not start from this one's leftovers.
    Play({});
  }
}

TEST_F(IllustLayerTest, ThreeStepZoomLastsSixSecondsAndTheTiltRestoresTheCamera) {
  Play({Record(10, 0)});
  h.Step(22);  // 23 frames of 0.25 s: 5.75 s
  EXPECT_EQ(ends, 0);
  // Two more frames make 25, or 6.25 s, just past the six-second end.
  h.Step(2);
  EXPECT_EQ(ends, 1);
  Play({Record(7, 2)});
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 0.5f);
  illust->FinishDirection();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 1);
  EXPECT_EQ(camera->transform().localPosition, engine::Vec3{});
}

TEST_F(IllustLayerTest, SlotsAreReusedByNameAndAnEmptyRowReleasesThem) {
  Play({Record(8, 1)});
  illust->FinishDirection();
  Slot* red = SlotAt(0);
  // Comparing the picture's address shows whether the slot kept its picture or loaded it again.
  const auto* picture = red->Texture()->MainTexturePicture().get();
  Play({Record(1, 1, 0, "il_blue")});
  illust->FinishDirection();
  ASSERT_EQ(illust->Slots().size(), 2u) << "both pictures stay on screen";
  Play({Record(2, 1)});
  EXPECT_EQ(SlotAt(0), red);
  EXPECT_EQ(red->Texture()->MainTexturePicture().get(), picture) << "not reloaded";
  // The first row left this slot at scale 2, so a fade that did not reset it would show the
  // picture doubled.
  EXPECT_FLOAT_EQ(Scale(*this), 1) << "a new direction starts from scale 1";
  Play({});
  EXPECT_TRUE(illust->Slots().empty());
  EXPECT_FALSE(illust->gameObject().ActiveSelf());
  // Two taps make two callbacks. The third row is still running when the empty row replaces its
  // callback, and the empty row's own makes three.
  EXPECT_EQ(ends, 3) << "a row's callback replaces the one of a row still running";
}

TEST_F(IllustLayerTest, APlayedFadeInOutLeavesNoBlackPictureInAPooledSlot) {
  Play({Record(3, 1)});
  ASSERT_TRUE(h.StepUntil([&] { return ends == 1; }));
  // A played code 3 ends by darkening the picture, so the slot goes back with brightness 0. The
  // next user of the slot must get it back at 1.
  EXPECT_FLOAT_EQ(Red(*this), 0);
  Play({});
  Play({Record(0, 0, 0, "il_blue")});
  EXPECT_FLOAT_EQ(Red(*this), 1);
}

TEST_F(IllustLayerTest, MixedRowsPlayWithTheFrameworkAndGameRowsFromReleasedSlots) {
  // Code 20 next to a code 0 record is shown without its mask, unlike the pair of code 20 records
  // further down.
  Play({Record(0, 1), Record(20, 1, 0, "il_blue")});
  EXPECT_EQ(ends, 1) << "code 0 and a comic without direction end at once";
  EXPECT_TRUE(SlotAt(1)->Texture()->Enabled());
  EXPECT_FALSE(SlotAt(1)->PanelMask()->gameObject().ActiveInHierarchy());
  Play({Record(24, 1), Record(25, 1, 0, "il_blue")});
  EXPECT_EQ(ends, 2) << "KeepTriLeft and KeepTriRight complete at once";
  EXPECT_EQ(SlotAt(0)->PanelMask()->transform().localPosition, (engine::Vec3{0, 277, 0}));
  EXPECT_EQ(SlotAt(1)->PanelMask()->transform().localPosition, (engine::Vec3{0, 65, 0}));
  Play({Record(20, 1), Record(20, 1, 0, "il_blue")});
  // With two code 20 records the second comes in from the other side: each starts 360 away and has
  // 270 left after one frame.
  EXPECT_FLOAT_EQ(SlotAt(0)->PanelMask()->transform().localPosition.x, -270);
  EXPECT_FLOAT_EQ(SlotAt(1)->PanelMask()->transform().localPosition.x, 270);
  illust->FinishDirection();
  EXPECT_FLOAT_EQ(SlotAt(1)->PanelMask()->transform().localPosition.y, 65);
}

TEST_F(IllustLayerTest, StaggeredEntrancesIgnoreTapsAndStartASecondApart) {
  Play({Record(19, 1), Record(19, 1, 0, "il_blue"), Record(19, 1, 0, "TriangleLeft")});
  EXPECT_TRUE(illust->IsAutoDirection());
  illust->FinishDirection();
  EXPECT_EQ(ends, 0);
  h.Step(3);  // 1 s
  EXPECT_GT(SlotAt(0)->Texture()->Alpha(), 0);
  EXPECT_FLOAT_EQ(SlotAt(1)->Texture()->Alpha(), 0);
  // Seven steps and the frame from Play make 2 s: the second picture has begun and the third has
  // not.
  h.Step(4);
  EXPECT_GT(SlotAt(1)->Texture()->Alpha(), 0);
  EXPECT_FLOAT_EQ(SlotAt(2)->Texture()->Alpha(), 0);
  ASSERT_TRUE(h.StepUntil([&] { return ends == 1; }, 40));
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(SlotAt(i)->Texture()->Alpha(), 1);
}

TEST_F(IllustLayerTest, GunHandFillsInThirteenFramesBeforeTheTurn) {
  Play({Record(23, 1)});
  Slot* slot = SlotAt(0);
  // Starts at 1 because Play has already run the first frame. The limit of 50 ends the loop if the
  // fill never completes.
  int frames = 1;
  while (slot->TextureBGMask()->FillAmount() < 1 && frames < 50) {
    EXPECT_FALSE(slot->TextureMask()->Enabled());
    h.Step(1);
    ++frames;
  }
  EXPECT_EQ(frames, 13);
  h.Step(1);
  EXPECT_TRUE(slot->TextureMask()->Enabled());
  // One frame into a one-second turn from -90 leaves -90 * 0.75 = -67.5.
  EXPECT_NEAR(slot->TextureMask()->transform().localEulerAngles.z, -67.5f, 1e-3);
  illust->FinishDirection();
  EXPECT_FLOAT_EQ(slot->TextureMask()->transform().localEulerAngles.z, 0);
  EXPECT_EQ(ends, 1);
}

TEST_F(IllustLayerTest, AMissingOrUndecodableVideoEndsItsRowAndClearsTheLayer) {
  {
    std::ofstream broken(pictures.Path() / "Textures/Illust/cut_broken.mp4", std::ios::binary);
    broken << "not a video";
  }
  source->Rescan();
  for (const char* name : {"cut_missing", "cut_broken"}) {
    SCOPED_TRACE(name);
    VNIllustData video = Record(0, 0, 0, name);
    video.TYPE = VNIllustData::kTYPE::Video;
    const int before = ends;
    Play({video});
    EXPECT_TRUE(illust->IsAutoDirection());
    // The video row is automatic, so this tap must not add a callback of its own; the count below
    // has to rise by exactly one.
    illust->FinishDirection();
    ASSERT_TRUE(h.StepUntil([&] { return ends == before + 1; }, 5)) << "the story never hangs";
    EXPECT_TRUE(illust->Slots().empty());
    EXPECT_FALSE(illust->gameObject().ActiveSelf());
  }
}

// The rescue ending's committed clip (made by `make art`): three seconds at twelve frames a
// second, played from the resource folder to its last frame before the row ends.
TEST_F(IllustLayerTest, TheCommittedCutSceneClipPlaysToItsEndAndEndsItsRow) {
  VNIllustData video = Record(0, 0, 0, "illust_rescue");
  video.TYPE = VNIllustData::kTYPE::Video;
  Play({video});
  engine::VideoPlayer* player = SlotAt(0)->Player();
  ASSERT_NE(player, nullptr);
  int frames = 0;
  uint64_t shown = 0;
  while (ends == 0 && frames < 200) {
    // Sampled before each step and only while playing, so the last value can fall one short of the
    // clip's 3 * 12 = 36 frames. The check below therefore asks for 35.
    if (player->IsPlaying()) shown = player->FrameCount();
    h.Step(1, 1.0f / 30);
    ++frames;
  }
  EXPECT_EQ(ends, 1);
  // Three seconds at 30 steps a second make 90, with three steps of slack.
  EXPECT_NEAR(frames, 90, 3) << "the row ends when the clip's three seconds are over";
  EXPECT_GE(shown, 35u) << "every frame of the clip was shown";
  EXPECT_EQ(player->Width(), 144);
  EXPECT_EQ(player->Height(), 256);
  EXPECT_TRUE(illust->Slots().empty());
  EXPECT_FALSE(illust->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace storytest
