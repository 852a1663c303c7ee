/*
 * Drives the illustration gallery through a simulated game and checks what the player sees, what
 * goes to the server and what ends up stored. A test first sets up the account's items, opens the
 * gallery and taps a slot, which leads to a refusal, to a reward request followed by the full
 * view, or straight to the full view. From there it reaches the backlog or the share popup.
 * Reading SentPackets() also empties it, while toasts pile up until ClearToasts(), so the order of
 * these calls decides what a later check covers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Constants.h"
#include "platform/share/PictureShare.h"
#include "screens/gallery/GalleryPicture.h"
#include "screens/gallery/UIGallery.h"
#include "screens/gallery/UIGalleryIllust.h"
#include "screens/gallery/UIGalleryShare.h"
#include "screens/gallery/UIGallerySlot.h"
#include "story/RegisterStoryComponents.h"
#include "story/backlog/UIStoryLog.h"
#include "tests/screens/common/MenuFixture.h"

namespace {

using Quillmark::GameManager;
using kPOST_RESULT = platform::PictureShare::kPOST_RESULT;

// The shipped GALLERY rows: 801 (5 dia, the prologue), 802 (200 coins), 803 (20 dia).
constexpr int32_t kPROLOGUE = 801;
constexpr int32_t kRADIO = 802;
constexpr int32_t kRESCUE = 803;

TEST(GalleryCompletionRate, RoundsHalvesToEvenAndIsZeroForAnEmptyTable) {
  struct Case {
    int32_t owned, rows, rate;
  };
  for (const Case& c : std::vector<Case>{
           {3, 8, 38}, {1, 8, 12}, {0, 8, 0}, {8, 8, 100}, {1, 3, 33}, {2, 3, 67}, {0, 0, 0}}) {
    EXPECT_EQ(gallery::CompletionRate(c.owned, c.rows), c.rate) << c.owned << " of " << c.rows;
  }
}

// Puts a recording share service in place for the length of each test, so that the share buttons
// reach no real application and their calls can be inspected.
class UIGalleryTest : public test::MenuTest {
 protected:
  UIGalleryTest() {
    RegisterStoryComponents();  // the replay shows the backlog
    LoadPictureBundles();
    platform::PictureShare::Use(std::make_unique<platform::RecordingPictureShare>());
  }
  ~UIGalleryTest() override { platform::PictureShare::Use(nullptr); }

  // The cast holds only while the service installed by the constructor is the current one. A test
  // that calls Use() with another type must not call this afterwards.
  platform::RecordingPictureShare& Share() {
    return static_cast<platform::RecordingPictureShare&>(platform::PictureShare::Current());
  }
  UIGallery* Open() {
    GameManager::Instance()->Push<UIGallery>(Constants::kPREFAB_UI_GALLERY);
    harness.Step(1, kFRAME);
    return Screen<UIGallery>();
  }
  // Finds a slot by its row's INDEX, not by its position in the list. It gives nullptr for a row
  // that is not listed, and the helpers below dereference the result, so they may only be given
  // listed rows.
  UIGallerySlot* Slot(int32_t index) {
    for (UIGallerySlot* slot : Screen<UIGallery>()->Slots()) {
      if (slot->Row().INDEX == index) return slot;
    }
    return nullptr;
  }
  // Looks at the whole hierarchy, so a part that is itself active but sits under an inactive
  // parent counts as hidden.
  bool SlotShows(int32_t index, const std::string& path) {
    return Slot(index)->transform().Find(path)->gameObject().ActiveInHierarchy();
  }
  std::string SlotTitle(int32_t index) {
    return LabelText(Slot(index)->transform().Find("Title")->gameObject());
  }
  // A first view sends a request before the full view opens, so the tap is followed by a wait for
  // idle and then one more frame. Looking for the next screen right after the tap would be too
  // early.
  void TapSlot(int32_t index) {
    TapOn(Slot(index)->CacheGameObject());
    StepUntilIdle();
    harness.Step(1, kFRAME);
  }
  UIGalleryIllust* OpenIllust(int32_t index) {
    TapSlot(index);
    return Screen<UIGalleryIllust>();
  }
};

TEST_F(UIGalleryTest, ListsLockedAndOwnedIllustrationsWithTheRate) {
  // One of the three rows is owned, which gives the rate of 33 expected below.
  Own({{kPROLOGUE, 1}});
  UIGallery* gallery = Open();
  ASSERT_NE(gallery, nullptr);
  ASSERT_EQ(gallery->Slots().size(), 3u);
  EXPECT_EQ(Text<UIGallery>("Rate/Value"), "33");
  EXPECT_EQ(Text<UIGallery>("Rate/Caption"), "Collected");

  EXPECT_FALSE(Slot(kPROLOGUE)->IsDeactive());
  EXPECT_EQ(Slot(kPROLOGUE)->CacheGameObject().Name(), "801");
  EXPECT_EQ(SlotTitle(kPROLOGUE), "The Ruined City");
  EXPECT_TRUE(SlotShows(kPROLOGUE, "Reward")) << "a newly owned illustration shows its badge";
  EXPECT_FALSE(SlotShows(kPROLOGUE, "Deactive"));
  const auto* crop =
      Slot(kPROLOGUE)->transform().Find("Illust")->gameObject().GetComponent<ui::UITexture>();
  ASSERT_NE(crop->MainTexturePicture(), nullptr);
  // The slot carries a cropped picture 300 wide; the full view is checked elsewhere by its height
  // of 900.
  EXPECT_EQ(crop->MainTexturePicture()->Width(), 300);

  EXPECT_TRUE(Slot(kRADIO)->IsDeactive());
  EXPECT_EQ(SlotTitle(kRADIO), "Locked");
  EXPECT_TRUE(Slot(kRADIO)->IsReward()) << "a locked reward still counts as pending";
  EXPECT_FALSE(SlotShows(kRADIO, "Reward")) << "but shows no badge";
  EXPECT_TRUE(SlotShows(kRADIO, "Deactive"));
  Capture("gallery");

  // The refusal names the illustration even though its slot is titled "Locked", and it is made
  // locally: no request goes out.
  TapSlot(kRADIO);
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIGalleryIllust>());
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Midnight Radio is not unlocked yet."});
  ClearToasts();

  harness.PressBack();
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIGallery>()) << "the back key closes it";
}

TEST_F(UIGalleryTest, TheFirstViewPaysTheRewardOnceThenOpensTheFullView) {
  // The account starts with 10 of item 100, so that the 5 paid for row 801 shows as a total of 15
  // and cannot be mistaken for the bare reward.
  Own({{kPROLOGUE, 1}, {100, 10}});
  Open();
  UIGalleryIllust* illust = OpenIllust(kPROLOGUE);
  std::vector<engine::Json> sent = SentPackets();
  // An assertion rather than an expectation, because the lines below index into the list.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["ITEM"]["801"]["QTY"], 1);
  EXPECT_TRUE(sent[0]["ITEM"]["801"]["REWARD_DT"].is_number());
  EXPECT_NE(sent[0]["ITEM"]["801"]["REWARD_DT"], 0);
  // The packet carries the new balance, 10 + 5 = 15, not the amount gained.
  EXPECT_EQ(sent[0]["ITEM"]["100"]["QTY"], 15);
  // The packet shows only what was asked for; the stored document shows that it was also applied.
  EXPECT_EQ(Stored("ITEM")["100"]["QTY"], 15);
  EXPECT_NE(Stored("ITEM")["801"]["REWARD_DT"], 0);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You received a reward."});
  ClearToasts();

  ASSERT_NE(illust, nullptr);
  EXPECT_FALSE(Screen<UIGallery>()->CacheGameObject().ActiveSelf()) << "the full view hides it";
  EXPECT_EQ(Text<UIGalleryIllust>("TitleRoot/Title"), "The Ruined City");
  EXPECT_EQ(illust->StoryIndex(), 1);
  engine::GameObject& picture = Part<UIGalleryIllust>("Illust");
  EXPECT_EQ(picture.GetComponent<ui::UITexture>()->MainTexturePicture()->Height(), 900);
  EXPECT_EQ(picture.transform().localPosition.y, 90) << "shorter than the screen";
  // Between the top bar (96 high at the screen's top) and the title, which sits above the buttons.
  constexpr float kTOP_BAR_BOTTOM = 640 - 96;
  // Positions are taken as centres. With the centre at 90 and a height of 900, the picture reaches
  // from -360 to 540, just under the top bar's lower edge at 544.
  const float pictureBottom = picture.transform().localPosition.y - 900 / 2.0f;
  EXPECT_LE(picture.transform().localPosition.y + 900 / 2.0f, kTOP_BAR_BOTTOM);
  engine::GameObject& title = Part<UIGalleryIllust>("TitleRoot");
  const float titleHeight = static_cast<float>(title.GetComponent<ui::UISprite>()->Height());
  EXPECT_LE(title.transform().localPosition.y + titleHeight / 2, pictureBottom);
  // The top edge is the Buttons position plus half the height of one button. The button's own
  // offset is not added, so this relies on the buttons being centred vertically on their parent.
  const float buttonsTop =
      Part<UIGalleryIllust>("Buttons").transform().localPosition.y +
      static_cast<float>(
          Part<UIGalleryIllust>("Buttons/Share").GetComponent<ui::UISprite>()->Height()) /
          2;
  EXPECT_GE(title.transform().localPosition.y - titleHeight / 2, buttonsTop);
  Capture("gallery_illust");

  harness.PressBack();
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIGalleryIllust>());
  EXPECT_TRUE(Screen<UIGallery>()->CacheGameObject().ActiveSelf());
  EXPECT_FALSE(Slot(kPROLOGUE)->IsReward());
  EXPECT_FALSE(SlotShows(kPROLOGUE, "Reward"));

  // The reward is now taken, so this tap must cause neither a request nor a toast. The earlier
  // packet was removed by reading it and the earlier toast by ClearToasts().
  ASSERT_NE(OpenIllust(kPROLOGUE), nullptr) << "the second tap opens it directly";
  EXPECT_TRUE(SentPackets().empty());
  EXPECT_TRUE(Toasts().empty());

  harness.PressBack();
  // Closing the gallery and opening it again builds the slot state from the stored data, so a flag
  // changed only on the old slot would be caught here.
  GameManager::Instance()->Pop<UIGallery>();
  harness.Step(1, kFRAME);
  Open();
  EXPECT_FALSE(Slot(kPROLOGUE)->IsReward()) << "the stored document keeps the reward taken";
}

TEST_F(UIGalleryTest, HidesTheControlsOnATapAndOpensTheBacklogToReplay) {
  Own({{kPROLOGUE, 1}});
  // A REWARD_DT other than 0 marks the reward as taken, so the picture opens without the reward
  // step.
  Change("{\"ITEM\": {\"801\": {\"ITEM_CODE\": 801, \"QTY\": 1, \"REWARD_DT\": 1}}}");
  Open();
  ASSERT_NE(OpenIllust(kPROLOGUE), nullptr);

  // The same tap on the picture works as a switch: the first hides buttons and title, the second
  // brings both back.
  TapOn<UIGalleryIllust>("Illust");
  EXPECT_TRUE(Screen<UIGalleryIllust>()->IsHideBtn());
  EXPECT_FALSE(Part<UIGalleryIllust>("Buttons").ActiveSelf());
  EXPECT_FALSE(Part<UIGalleryIllust>("TitleRoot").ActiveSelf());
  TapOn<UIGalleryIllust>("Illust");
  EXPECT_TRUE(Shown<UIGalleryIllust>("Buttons"));
  EXPECT_TRUE(Shown<UIGalleryIllust>("TitleRoot"));

  TapOn<UIGalleryIllust>("Buttons/Replay");
  harness.Step(1, kFRAME);
  UIStoryLog* log = Screen<UIStoryLog>();
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->CacheGameObject().ActiveSelf());
  Capture("gallery_replay");
  // Back closes only the backlog on top; the full view under it has to remain.
  harness.PressBack();
  harness.Step(1, kFRAME);
  EXPECT_FALSE(GameManager::Instance()->IsActive<UIStoryLog>());
  EXPECT_TRUE(GameManager::Instance()->HasKey<UIGalleryIllust>());
}

TEST_F(UIGalleryTest, ShareButtonsCallTheServicesAndToastTheirResults) {
  Own({{kRESCUE, 1}});
  Change("{\"ITEM\": {\"803\": {\"ITEM_CODE\": 803, \"QTY\": 1, \"REWARD_DT\": 1}}}");
  Open();
  ASSERT_NE(OpenIllust(kRESCUE), nullptr);
  TapOn<UIGalleryIllust>("Buttons/Share");
  harness.Step(1, kFRAME);
  UIGalleryShare* share = Screen<UIGalleryShare>();
  ASSERT_NE(share, nullptr);
  ASSERT_NE(share->ShareImage(), nullptr);
  Capture("gallery_share");

  // One tap on a share button: the result the service is told to report, the operation it should
  // receive and the toasts that should follow.
  struct Case {
    const char* button;
    kPOST_RESULT result;
    const char* operation;
    std::vector<std::string> toasts;
  };
  // Success and a missing application each have a toast for Facebook and Instagram. A cancelled or
  // failed post stays silent, and so does a successful save.
  for (const Case& c :
       std::vector<Case>{{"Panel/Buttons/Facebook",
                          kPOST_RESULT::Success,
                          "ShareFacebook",
                          {"Shared to Facebook."}},
                         {"Panel/Buttons/Facebook",
                          kPOST_RESULT::NotFoundApp,
                          "ShareFacebook",
                          {"Facebook is not installed."}},
                         {"Panel/Buttons/Facebook", kPOST_RESULT::Cancel, "ShareFacebook", {}},
                         {"Panel/Buttons/Instagram",
                          kPOST_RESULT::Success,
                          "ShareInstagram",
                          {"Shared to Instagram."}},
                         {"Panel/Buttons/Instagram",
                          kPOST_RESULT::NotFoundApp,
                          "ShareInstagram",
                          {"Instagram is not installed."}},
                         {"Panel/Buttons/Instagram", kPOST_RESULT::Error, "ShareInstagram", {}},
                         {"Panel/Buttons/Save", kPOST_RESULT::Success, "SaveImageToGallery", {}}}) {
    // The record is emptied and the result set before the tap, so the single call expected below
    // belongs to this case alone.
    Share().calls.clear();
    Share().nextResult = c.result;
    TapOn<UIGalleryShare>(c.button);
    ASSERT_EQ(Share().calls.size(), 1u) << c.button;
    EXPECT_EQ(Share().calls[0].operation, c.operation);
    // Comparing the encoded bytes proves that the picture held by the popup is sent whole, not a
    // crop or a screenshot.
    EXPECT_EQ(Share().calls[0].png, share->ShareImage()->GetPicture().EncodePng())
        << "the full picture goes out";
    EXPECT_EQ(Toasts(), c.toasts) << c.button << " " << static_cast<int>(c.result);
    ClearToasts();
  }
  Share().calls.clear();
  TapOn<UIGalleryShare>("Panel/Buttons/Twitter");
  EXPECT_TRUE(Share().calls.empty()) << "nothing is posted to Twitter";
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Sharing to Twitter is not available yet."});
  // This is the first read of the packets in this test, so it covers opening the picture as well
  // as all the sharing.
  EXPECT_TRUE(SentPackets().empty());

  harness.PressBack();
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIGalleryShare>());
  EXPECT_TRUE(GameManager::Instance()->HasKey<UIGalleryIllust>());
}

TEST_F(UIGalleryTest, TheSharePopupNeedsAPictureToShare) {
  Own({{kRESCUE, 1}});
  Change("{\"ITEM\": {\"803\": {\"ITEM_CODE\": 803, \"QTY\": 1, \"REWARD_DT\": 1}}}");
  Open();
  ASSERT_NE(OpenIllust(kRESCUE), nullptr);
  // Takes the texture away while the full view is open; the Share tap must then leave the popup
  // unopened.
  Part<UIGalleryIllust>("Illust").GetComponent<ui::UITexture>()->SetMainTexture(nullptr);
  TapOn<UIGalleryIllust>("Buttons/Share");
  harness.Step(1, kFRAME);
  EXPECT_FALSE(GameManager::Instance()->HasKey<UIGalleryShare>());
}

}  // namespace
