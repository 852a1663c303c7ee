// Every story type of the shipped story-sequence table played by the story player from its
// script to its escape row, on the real local backend, and routed on by its type.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/StorySeqTableData.h"
#include "engine/bundle/BundleRegistry.h"
#include "engine/bundle/LoadedBundle.h"
#include "engine/core/Input.h"
#include "engine/media/RecordingAudioBackend.h"
#include "framework/popup/UIPopUp.h"
#include "framework/popup/UIPopUpButton.h"
#include "framework/resources/AssetBundleSetting.h"
#include "framework/screens/GameManager.h"
#include "framework/screens/ScreenLookup.h"
#include "net/NetworkManager.h"
#include "platform/adverts/AdvertClient.h"
#include "screens/lobby/UILobby.h"
#include "screens/schedule/UIScheduleActive.h"
#include "services/adverts/AppLovinManager.h"
#include "story/character/UICharacter.h"
#include "story/character/UICharacterSlot.h"
#include "story/choice/UISelect.h"
#include "story/choice/UISelectSlot.h"
#include "story/manager/StoryManager.h"
#include "tests/e2e/ScheduleLoopFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/bundle_builder/BundleBuilder.h"
#include "ui/UIButton.h"

namespace {

using Quillmark::GameManager;

class StoryRoutingTest : public test::ScheduleLoopTest {
 protected:
  void SetUp() override {
    SignInGuest();
    DismissVersionGatePopup();
    m_Notices = StoryManager::OnStoryNotice.Subscribe(
        [this](StoryNotice& notice) { notices.push_back(notice.notice); });
    StoryManager::Instance()->Initialization(true);
  }

  // The fixture signs in past the version gate, whose bundle list has no address here: its
  // "could not download" popup would hold every tap back from the story.
  void DismissVersionGatePopup() {
    GameManager* screens = GameManager::Instance();
    StepUntil([screens] { return screens->IsActivePopup(); });
    for (Quillmark::SLayer* shown : screens->ShownPopups()) {
      auto* popup = dynamic_cast<Quillmark::UIPopUp*>(shown);
      ASSERT_NE(popup, nullptr);
      popup->DisposeEventSetting({});  // its close would end the game
      popup->DisposeObject();
    }
    StepUntil([screens] { return !screens->IsActivePopup(); });
  }

  // Taps through the episode, taking the first option of an untimed choice, until the
  // episode has ended (or, for a death ending, the retry screen holds it) and its requests
  // and fades are done.
  void PlayToEnd() {
    StoryManager* story = StoryManager::Instance();
    GameManager* screens = GameManager::Instance();
    auto ended = [&] { return !story->IsPlay() || screens->IsActive("UIScheduleActiveRetry"); };
    for (int i = 0; i < 600 && !ended(); ++i) {
      if (!TakeChoice()) harness.Tap(360, 640);
      Play(0.3);
    }
    ASSERT_TRUE(ended()) << "the episode did not reach its escape";
    WaitForRequests();
    Play(3);
  }

  // At a choice, takes the first option of an untimed one; false when none is shown.
  bool TakeChoice() {
    if (StoryManager::Instance()->State() != Quillmark::VNScriptInterpreter::kSTATE::Select)
      return false;
    auto* choice = GameManager::Instance()->GetObject<UISelect>();
    if (choice && !choice->IsActiveTimer() && !choice->Slots().empty()) {
      dynamic_cast<UISelectSlot*>(choice->Slots()[0].Get())->OnTouch();
    }
    return true;
  }

  bool Heard(kSTORY_NOTICE notice) const {
    return std::find(notices.begin(), notices.end(), notice) != notices.end();
  }
  static bool Seen(const engine::Json& document, int32_t story) {
    return document.contains("STORY") && document["STORY"].contains(std::to_string(story));
  }
  int64_t ItemQty(int32_t item) {
    const engine::Json document = Stored();
    const std::string key = std::to_string(item);
    if (!document.contains("ITEM") || !document["ITEM"].contains(key)) return 0;
    return document["ITEM"][key].value("QTY", int64_t{0});
  }

  // The slot showing `code` in the playing story's first row, once its row has been laid out.
  UICharacterSlot* ShownSlot(int32_t code) {
    auto* layer = StoryManager::Instance()->Layers().m_Character.Get();
    if (!layer) return nullptr;
    for (const auto& entry : layer->Slots()) {
      auto* slot = dynamic_cast<UICharacterSlot*>(entry.Get());
      if (slot && slot->gameObject().ActiveInHierarchy() && slot->GetCharacterCode() == code) {
        return slot;
      }
    }
    return nullptr;
  }

  std::vector<kSTORY_NOTICE> notices;

 private:
  engine::Connection m_Notices;
};

struct RouteCase {
  const char* name;
  int32_t story;
  bool isStoryOption;
  std::vector<kSTORY_NOTICE> route;  // raised in this order once the episode ends
  // What the end left in the stored document.
  std::function<bool(const engine::Json&)> stored;
};

TEST_F(StoryRoutingTest, EachStoryTypePlaysToItsEscapeAndRoutesByItsType) {
  const auto seen = [](int32_t story) {
    return [story](const engine::Json& doc) { return Seen(doc, story); };
  };
  const std::vector<RouteCase> cases = {
      {"prologue",
       1,
       false,
       {kSTORY_NOTICE::OpenFade},
       [](const engine::Json& doc) { return !Seen(doc, 1); }},
      {"target", 2, true, {kSTORY_NOTICE::OpenFade}, seen(2)},
      {"schedule start", 10, false, {kSTORY_NOTICE::OpenScheduleActive}, seen(10)},
      {"schedule end", 11, false, {kSTORY_NOTICE::ClearSchedule}, seen(11)},
      {"normal ending",
       40,
       true,
       {kSTORY_NOTICE::OpenFade, kSTORY_NOTICE::OpenScheduleEnding},
       [](const engine::Json& doc) {
         return doc["SCHEDULE_ACTIVE"].value("NORMAL_ENDING_STORY_INDEX", -1) == 0;
       }},
      // Last: the retry screen it opens holds the story until the player retries.
      {"death ending",
       30,
       true,
       {kSTORY_NOTICE::OpenScheduleActiveRetry},
       [](const engine::Json& doc) {
         return Seen(doc, 30) && doc["SCHEDULE_ACTIVE"].value("IS_ACTIVE_RETRY", false);
       }},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.name);
    notices.clear();
    const size_t sentBefore = SentPackets().size();
    StoryManager::Instance()->PlayStory(c.story, c.isStoryOption, false);
    ASSERT_TRUE(StoryManager::Instance()->IsPlay());
    if (c.story == 1) {
      EXPECT_EQ(StoryManager::Instance()->Auto(), Quillmark::kAUTO::Fast) << "prologue runs auto";
    }
    PlayToEnd();
    auto at = notices.begin();
    for (kSTORY_NOTICE expected : c.route) {
      at = std::find(at, notices.end(), expected);
      EXPECT_NE(at, notices.end()) << "missing " << engine::EnumName(expected);
      if (at == notices.end()) break;
      ++at;
    }
    EXPECT_EQ(SentPackets().size(), sentBefore + (c.story == 1 ? 0 : 1))
        << "one finish request, none for the prologue";
    EXPECT_TRUE(c.stored(Stored())) << engine::DumpJson(Stored());
  }
}

TEST_F(StoryRoutingTest, ASeenTargetStoryPassedOverPaysNothingAgain) {
  constexpr int32_t kRADIO_STORY = 2;
  constexpr int32_t kREWARD_ITEM = 101;
  const int64_t before = ItemQty(kREWARD_ITEM);
  StoryManager::Instance()->PlayStory(kRADIO_STORY, true, false);
  PlayToEnd();
  ASSERT_TRUE(DataManager::Instance()->GetUserIsStory(kRADIO_STORY));
  const int64_t paid = ItemQty(kREWARD_ITEM);
  EXPECT_EQ(paid, before + 100) << "the first read pays the row's reward";
  const size_t sent = SentPackets().size();

  notices.clear();
  StoryManager::Instance()->PlayStory(kRADIO_STORY, true, false);
  EXPECT_FALSE(StoryManager::Instance()->IsPlay()) << "a seen story is passed over";
  WaitForRequests();
  Play(3);
  EXPECT_EQ(SentPackets().size(), sent) << "no second reward or performance";
  EXPECT_EQ(ItemQty(kREWARD_ITEM), paid);
  EXPECT_TRUE(Heard(kSTORY_NOTICE::OpenFade)) << "it still routes back to the lobby";
}

// Giving up at the retry screen ends the death ending under it: the lobby that follows takes
// taps for itself instead of moving that story on to a second retry screen.
TEST_F(StoryRoutingTest, GivingUpAtTheRetryScreenEndsTheDeathEnding) {
  constexpr int32_t kDEATH_BY_ILLNESS = 30;
  StoryManager* story = StoryManager::Instance();
  GameManager* screens = GameManager::Instance();
  story->PlayStory(kDEATH_BY_ILLNESS, true, false);
  PlayToEnd();
  ASSERT_TRUE(screens->IsActive("UIScheduleActiveRetry"));
  NetworkManager::Instance()->ReqReset();
  WaitForRequests();
  Play(3);
  EXPECT_FALSE(story->IsPlay());
  EXPECT_FALSE(screens->IsActive("UIScheduleActiveRetry"));
  EXPECT_EQ(lobbyReturns, 1);
  notices.clear();
  for (int i = 0; i < 3; ++i) {
    harness.Tap(360, 640);
    Play(0.5);
  }
  EXPECT_FALSE(screens->IsActive("UIScheduleActiveRetry"));
  EXPECT_FALSE(Heard(kSTORY_NOTICE::OpenScheduleActiveRetry));
  EXPECT_EQ(Stored()["SCHEDULE_ACTIVE"].value("DEATH_ENDING_STORY_INDEX", -1), 0);
}

// At the end of the calendar the schedule button asks, and yes registers the normal ending
// and plays it; a registered ending left unfinished plays again without asking.
TEST_F(StoryRoutingTest, TheCalendarsEndPlaysTheNormalEndingAndAgainWhenLeftUnfinished) {
  GameManager* screens = GameManager::Instance();
  StoryManager* story = StoryManager::Instance();
  Send({{"DATE", Constants::kMAX_DATE}});
  screens->Push<UILobby>(Constants::kPREFAB_UI_LOBBY);
  Play(0.1);
  auto* lobby = dynamic_cast<UILobby*>(screens->GetLayer("UILobby"));
  ASSERT_NE(lobby, nullptr);
  auto playsTheNormalEnding = [story] {
    return story->IsPlay() &&
           story->GetCurrentStorySeqData().TYPE == StorySeqTableData::kTYPE::NormalEnding;
  };
  lobby->MoveToSchedule();
  Quillmark::UIPopUp* popup = Quillmark::FrontPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Buttons().size(), 2u);
  popup->Buttons()[1]->CacheGameObject().GetComponent<ui::UIButton>()->OnClick();
  WaitForRequests();
  Play(0.5);
  const int32_t registered = Stored()["SCHEDULE_ACTIVE"].value("NORMAL_ENDING_STORY_INDEX", 0);
  EXPECT_NE(registered, 0);
  EXPECT_TRUE(playsTheNormalEnding());
  story->EndStory();
  Play(0.5);
  ASSERT_FALSE(story->IsPlay());
  lobby->MoveToSchedule();
  Play(0.5);
  EXPECT_EQ(Quillmark::FrontPopup(), nullptr) << "no second question";
  EXPECT_TRUE(playsTheNormalEnding());
  EXPECT_EQ(story->GetCurrentStorySeqData().INDEX, registered);
}

struct InterstitialCase {
  const char* name;
  int32_t date;  // the player's day
  bool ownsNoAds;
  platform::ShowOutcome outcome;
  bool shows;  // one interstitial before the lobby
};

// A target story ends in the lobby. On a day the AD table marks, one interstitial is shown
// first and the lobby opens only as it closes (or fails to display); on another day, or
// with the no-ads item, no interstitial is shown and the lobby opens as the fade closes.
// Workers are stepped: a shown advert reports no earlier than the next frame.
TEST_F(StoryRoutingTest, ALobbyReturnOnAMarkedDayShowsOneInterstitialBeforeTheLobby) {
  constexpr int32_t kRADIO_STORY = 2;
  constexpr int32_t kNO_ADS = 102;
  using platform::ShowOutcome;
  GameManager* screens = GameManager::Instance();
  platform::AdvertClient& client = platform::AdvertClient::Shared();
  Quillmark::AppLovinManager* adverts = Quillmark::AppLovinManager::Instance();
  screens->Push<UILobby>(Constants::kPREFAB_UI_LOBBY);
  Play(0.1);
  Quillmark::SLayer* lobby = screens->GetLayer("UILobby");
  ASSERT_NE(lobby, nullptr);
  harness.SetWorkers(test::Workers::Stepped);
  // Days 3, 15 and 30 are AD rows, 4 is not; the review day (9) is left out. The first
  // case reads the story through, the later ones pass the seen story over: both end in
  // the same fade back to the lobby. The no-ads item stays, so it comes last.
  const std::vector<InterstitialCase> cases = {
      {"marked day", 3, false, ShowOutcome::Closed, true},
      {"unmarked day", 4, false, ShowOutcome::Closed, false},
      {"marked day, the advert fails to display", 15, false, ShowOutcome::FailedToDisplay, true},
      {"marked day with the no-ads item", 30, true, ShowOutcome::Closed, false},
  };
  for (const InterstitialCase& c : cases) {
    SCOPED_TRACE(c.name);
    Send({{"DATE", c.date}});
    if (c.ownsNoAds) Send({{"ITEM", {{std::to_string(kNO_ADS), {{"QTY", 1}}}}}});
    ASSERT_EQ(DataManager::Instance()->UserData().DATE, c.date);
    ASSERT_EQ(adverts->AdsIgnore(), c.ownsNoAds);
    client.SetNextOutcome(c.outcome);
    StepUntil([adverts] { return adverts->IsReadyInterstitialAd(); });
    lobby->Hide();
    Play(0.1);
    ASSERT_FALSE(screens->IsActive("UILobby"));
    const size_t shown = client.CountCalls("Show ");

    StoryManager::Instance()->PlayStory(kRADIO_STORY, true, false);
    const auto returned = [&] {
      return client.CountCalls("Show ") > shown || screens->IsActive("UILobby");
    };
    const auto touch = [this](engine::TouchPhase phase) {
      harness.scene().GetInput().QueueTouch({0, {360, 640}, {}, phase});
    };
    for (int frame = 0; frame < 9000 && !returned(); ++frame) {
      // A tap spread over this frame and the next, so that no frame goes unobserved.
      if (StoryManager::Instance()->IsPlay() && frame % 15 == 0 && !TakeChoice()) {
        touch(engine::TouchPhase::Began);
        harness.Step(1, kFRAME);
        touch(engine::TouchPhase::Ended);
        if (returned()) break;
      }
      harness.Step(1, kFRAME);
    }
    ASSERT_TRUE(returned()) << "the episode did not end";
    if (c.shows) {
      EXPECT_EQ(client.CountCalls("Show "), shown + 1);
      EXPECT_FALSE(screens->IsActive("UILobby")) << "the lobby waits for the interstitial";
      harness.Step(1, kFRAME);
      EXPECT_TRUE(screens->IsActive("UILobby")) << "the interstitial's end opens the lobby";
    } else {
      EXPECT_EQ(client.CountCalls("Show "), shown) << "no interstitial";
    }
    WaitForRequests();
    Play(2);
    EXPECT_TRUE(screens->IsActive("UILobby"));
    EXPECT_FALSE(StoryManager::Instance()->IsPlay());
    EXPECT_EQ(client.CountCalls("Show "), shown + (c.shows ? 1 : 0)) << "one per return";
  }
}

struct LayoutCase {
  const char* name;
  int32_t story;
  bool isStoryOption;
  bool scheduleLayout;
};

// The first row of each episode shows character 2 at the centre. Over the day-play screen a
// start or end story lowers and shrinks the slot; a target story keeps the story layout.
TEST_F(StoryRoutingTest, ScheduleStoriesOverTheDayPlayScreenUseTheScheduleLayout) {
  constexpr int32_t kCHARACTER = 2;
  constexpr int32_t kFIELD_HAND = 1001;
  GameManager* screens = GameManager::Instance();
  StartPlanDays(kFIELD_HAND);
  // First the target story: its layout is the reference. Last the end story, which clears
  // the plan and with it the day-play screen.
  const std::vector<LayoutCase> cases = {
      {"target", 2, true, false},
      {"schedule start", 10, false, true},
      {"schedule end", 11, false, true},
  };
  std::optional<engine::Vec3> storyAt;
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (!screens->IsActive("UIScheduleActive")) {
      manager.OpenScheduleActive(UIScheduleActive::kNOTIFY::UpdateSchedule);
      Play(1);
    }
    ASSERT_TRUE(screens->IsActive("UIScheduleActive"));
    StoryManager::Instance()->PlayStory(c.story, c.isStoryOption, false);
    ASSERT_TRUE(StoryManager::Instance()->IsPlay());
    StepUntil([&] { return ShownSlot(kCHARACTER) != nullptr; });
    Play(0.5);
    UICharacterSlot* slot = ShownSlot(kCHARACTER);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(screens->IsActive("UIScheduleActive")) << "the story plays over the day";
    const engine::Vec3 at = slot->transform().localPosition;
    const float scale = slot->ScalePivot()->transform().localScale.x;
    const float talking = c.scheduleLayout ? slot->kSCHEDULE_TALKING_SCALE : slot->kTALKING_SCALE;
    const float quiet =
        c.scheduleLayout ? slot->kSCHEDULE_NON_TALKING_SCALE : slot->kNON_TALKING_SCALE;
    EXPECT_TRUE(scale == talking || scale == quiet) << scale;
    if (!storyAt) {
      storyAt = at;
    } else {
      const engine::Vec2 lowered = slot->kSCHEDULE_POS;
      EXPECT_EQ(at, (*storyAt + engine::Vec3{lowered.x, lowered.y, 0}));
    }
    PlayToEnd();
  }
}

// The radio episode's first row names "bgm_tension" and "sfx_radio_noise": both resolve in
// the sounds bundle the bundle builder makes from the shipped sources, and start a voice on
// their bus.
TEST_F(StoryRoutingTest, AStorysMusicAndEffectResolveInTheSoundsBundleAndPlay) {
  test::TempFolder content;
  const tools::BuildResult built =
      tools::BuildBundles({QM_SOURCE_DIR "/assets/Bundles", content.Path(), 1,
                           Quillmark::AssetBundleSetting::Instance().m_BundleResourcePath});
  ASSERT_TRUE(built.ok) << built.error;
  std::ifstream file(content.Path() / "AOS/1/sounds", std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                             std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());
  engine::BundleRegistry::Shared().Add(engine::LoadedBundle::FromBytes("sounds", std::move(bytes)));
  auto& audio = dynamic_cast<engine::RecordingAudioBackend&>(engine::AudioBackend::Current());
  StoryManager::Instance()->PlayStory(2, true, false);
  ASSERT_TRUE(StoryManager::Instance()->IsPlay());
  Play(0.5);
  const auto started = [&](const std::string& sound, engine::AudioBus bus) {
    return std::any_of(audio.Voices().begin(), audio.Voices().end(),
                       [&](const auto& voice) { return voice.sound == sound && voice.bus == bus; });
  };
  EXPECT_TRUE(started("bgm_tension", engine::AudioBus::Music));
  EXPECT_TRUE(started("sfx_radio_noise", engine::AudioBus::Effects));
  for (const std::string& call : audio.Calls()) {
    EXPECT_EQ(call.find("failed"), std::string::npos) << call;
  }
  engine::BundleRegistry::Shared().Unload("sounds");
}

}  // namespace
