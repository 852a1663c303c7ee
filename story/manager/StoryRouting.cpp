/*
 * Decides where the game goes when an episode ends. FinishEpisode sorts test plays, give-ups and
 * successes; FinishSuccess reports a success to the server by story type, and the reply's callback
 * opens the next screen. Most routes pass through ShowFinishFade, which resets the player before
 * the follow-up runs, so a follow-up may start another story but should not count on the old one's
 * state.
 */
#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "framework/core/BindToOwner.h"
#include "framework/popup/PopupManager.h"
#include "framework/screens/GameManager.h"
#include "framework/util/SDebug.h"
#include "framework/util/UtilManager.h"
#include "net/NetworkManager.h"
#include "services/adverts/AppLovinManager.h"
#include "services/analytics/AppEventManager.h"
#include "story/manager/StoryManager.h"

#include "app/Constants.h"

using Quillmark::AppLovinManager;
using Quillmark::BindToOwner;

namespace {

constexpr int32_t kREVIEW_POPUP_TEXT = 1614;

// The match is case-sensitive and looks at the scheme alone; an empty address or one with a
// capitalised scheme is refused.
bool IsWebAddress(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace

void StoryManager::FinishEpisode(VNStoryData::kESCAPE escape, bool giveUp) {
  // Test plays leave before the switch, so they send no finish request, whatever the escape or
  // giveUp says.
  if (m_IsCheat) {
    return ShowFinishFade(true, [] { HideScreen("UICheatOption"); });
  }
  switch (escape) {
    case VNStoryData::kESCAPE::None:
      // None without giveUp is no ending at all: the story stays as it is.
      if (giveUp) ShowFinishFade(true, {});
      return;
    case VNStoryData::kESCAPE::Success:
      if (!giveUp) FinishSuccess(false);
      return;
    default:
      ShowFinishFade(true, {});
  }
}

// The passed-over flag matters to Target alone; the other reported types send their request either
// way, since the schedule's next step hangs on the reply.
void StoryManager::FinishSuccess(bool isPassedOver) {
  using kTYPE = StorySeqTableData::kTYPE;
  NetworkManager* network = NetworkManager::Instance();
  auto after = [this](auto fn) { return BindToOwner(*this, fn); };
  switch (m_Story.TYPE) {
    case kTYPE::Target:
      // A seen story passed over pays nothing again: no request.
      if (isPassedOver) return ShowFinishFade(true, {});
      return network->ReqFinishStory(m_Story, after([this] { ShowFinishFade(true, {}); }));
    case kTYPE::StartSchedule:
      // No fade here: the player is reset at once and the day-play screen, expected to be open
      // already, is told to refresh.
      return network->ReqFinishStory(m_Story, after([this] {
                                       EndStory();
                                       NotifyScreen("UIScheduleActive",
                                                    kSCREEN_MESSAGE::UpdateSchedule);
                                     }));
    case kTYPE::EndSchedule:
      return network->ReqFinishStory(m_Story, after([this] { FinishEndSchedule(); }));
    case kTYPE::Search:
      return network->ReqFinishStory(m_Story, after([this] { FinishSearch(); }));
    case kTYPE::DeathEnding:
      // The story is neither faded nor ended on this route, because the retry screen opens over
      // it.
      return network->ReqFinishDeathEndingStory(
          m_Story.INDEX, after([] { Raise(kSTORY_NOTICE::OpenScheduleActiveRetry); }));
    case kTYPE::NormalEnding:
      return network->ReqFinishStory(m_Story, after([this] {
                                       // Read before the fade, since EndStory runs ahead of the
                                       // callback and the callback should not depend on what is
                                       // left in m_Story.
                                       const int32_t eventText = m_Story.EVENT_STRING_INDEX;
                                       ShowFinishFade(true, [eventText] {
                                         StoryNotice ending(kSTORY_NOTICE::OpenScheduleEnding);
                                         ending.value = eventText;
                                         Raise(std::move(ending));
                                       });
                                     }));
    default:
      ShowFinishFade(true, {});
  }
}

// A finished schedule shows its results and then looks for the next Target story; an unfinished
// one closes the day-play screen and lets the plan continue, without passing through the lobby.
void StoryManager::FinishEndSchedule() {
  if (DataManager::Instance()->GetUserIsFinishSchedule()) {
    Raise(kSTORY_NOTICE::OpenScheduleActiveResult,
          BindToOwner(*this, [this] { OpenNextTargetStory(); }));
  } else {
    ShowFinishFade(false, [] {
      CloseScreen("UIScheduleActive");
      Raise(kSTORY_NOTICE::PlaySchedule);
    });
  }
  Raise(kSTORY_NOTICE::ClearSchedule);
}

void StoryManager::OpenNextTargetStory() {
  const int32_t next =
      TableManager::Instance()->GetStoryIndexWithType(StorySeqTableData::kTYPE::Target, false);
  // kEMPTY_CODE means no Target story is left, and the fade then leads to the lobby. Otherwise the
  // lobby is skipped and the next story starts from the callback, after EndStory, so the reset
  // cannot wipe the new episode.
  const bool hasNext = next != Constants::kEMPTY_CODE;
  ShowFinishFade(!hasNext, BindToOwner(*this, [this, next, hasNext] {
    CloseScreen("UIScheduleActive");
    if (!hasNext) return;
    if (const StorySeqTableData* story = TableManager::Instance()->GetStorySeqData(next))
      Quillmark::AppEventManager::Instance()->LoveEvent(story->STORY_NAME);
    PlayStory(next, true, false);
  }));
}

void StoryManager::FinishSearch() {
  // Only the first reward is passed on. The pointer leads into m_Story.REWARD and is no copy, so
  // m_Story must stay unchanged while the receiver uses it; EndStory comes only in the follow-up.
  const RewardData* reward = m_Story.REWARD.empty() ? nullptr : &m_Story.REWARD.front();
  StoryNotice notice(kSTORY_NOTICE::OpenScheduleSearchReward, BindToOwner(*this, [this] {
                       ShowFinishFade(false, [] {
                         // The screen must be opened before it is notified, as the message is sent
                         // to it by name.
                         Raise(kSTORY_NOTICE::OpenScheduleActive);
                         NotifyScreen("UIScheduleActive", kSCREEN_MESSAGE::UpdateEndSchedule);
                       });
                     }));
  notice.reward = reward;
  Raise(std::move(notice));
}

void StoryManager::ShowFinishFade(bool isMoveToLobby, std::function<void()> disposeCallback) {
  // A fade already open (a second ending in the same frames) is closed first, so this
  // ending's follow-up is the one that runs; the earlier one runs as it closes.
  CloseScreen("UIFade");
  auto onClosed = [this, isMoveToLobby, disposeCallback = std::move(disposeCallback)] {
    EndStory();
    if (disposeCallback) disposeCallback();
    if (!isMoveToLobby) return;
    // An interstitial comes only on the way to the lobby and only for users flagged for adverts;
    // the lobby then waits for its callback.
    if (!DataManager::Instance()->GetUserIsAd()) return MoveToLobby();
    AppLovinManager::Instance()->ShowInterstitial(BindToOwner(*this, [this] {
      HideScreen("UITopBar");
      MoveToLobby();
    }));
  };
  Raise(kSTORY_NOTICE::OpenFade, BindToOwner(*this, std::move(onClosed)));
}

void StoryManager::MoveToLobby() {
  ShowScreen("UILobby");
  const UserData& user = DataManager::Instance()->UserData();
  // The day must match exactly: with a table value of 7, a user at DATE 7 is asked, at 6 or 8 not.
  if (user.REVIEW == 0 &&
      user.DATE == TableManager::Instance()->GetValueData(Constants::kVALUE_REVIEW_DATE)) {
    AskForReview();
  }
}

void StoryManager::AskForReview() {
  // Answering no records nothing, so the question can return on a later move to the lobby while
  // the condition holds.
  Quillmark::PopupManager::Instance()->ShowYesNoPopup(
      kREVIEW_POPUP_TEXT, BindToOwner(*this, [this] { OpenStoreAddress(); }), [] {});
}

void StoryManager::OpenStoreAddress() {
  const std::optional<ServerData>& server = DataManager::Instance()->ServerData();
  // Without server data the address is empty and is refused below, so no review is reported
  // either.
  const std::string address = server ? server->PLATFORM.URL : std::string();
  // The address comes from the server: only a web page may open from it.
  if (!IsWebAddress(address)) {
    Quillmark::SDebug::LogWarning("store address refused: not an http(s) address");
    return;
  }
  Quillmark::UtilManager::Instance()->OpenURL(address,
                                              [] { NetworkManager::Instance()->ReqReview({}); });
}
