// What the story manager asks of the schedule screens: the day-play screen under a
// schedule story, the retry, results, search-reward and ending screens, and the plan's
// next schedule or a cleared ledger after an end story.

#include "app/Constants.h"
#include "framework/screens/GameManager.h"
#include "screens/lobby/UILobby.h"
#include "screens/schedule/ScheduleManager.h"
#include "screens/schedule/UIScheduleActive.h"
#include "screens/schedule/UIScheduleActiveResult.h"
#include "screens/schedule/UIScheduleActiveRetry.h"
#include "screens/schedule/UIScheduleEnding.h"
#include "screens/schedule/UIScheduleSearchRewardPopup.h"

namespace {

using Quillmark::GameManager;

// A day-play screen that is already open is left as it is. A new one gets UpdateUI but no Notify,
// unlike in OpenScheduleActive, so it is given no start message while the story runs.
void OpenUnderStory() {
  if (GameManager::Instance()->HasKey<UIScheduleActive>()) return;
  GameManager::Instance()->Push<UIScheduleActive>(
      [](UIScheduleActive* screen) {
        GameManager::Instance()->Hide<UILobby>();
        if (screen) screen->UpdateUI();
      },
      Constants::kPREFAB_UI_SCHEDULE_ACTIVE);
}

// The continuation is attached as the screen's dispose callback, so the story goes on only when
// the results are closed. The lambda is mutable because it moves the callback out of its own
// capture, which leaves it good for one call.
void OpenResult(std::function<void()> onClosed) {
  GameManager::Instance()->Push<UIScheduleActiveResult>(
      [onClosed = std::move(onClosed)](UIScheduleActiveResult* result) mutable {
        if (!result) return;
        result->UpdateUI();
        result->SetDisposeCallback(std::move(onClosed));
      },
      Constants::kPREFAB_UI_SCHEDULE_ACTIVE_RESULT);
}

// The reward is copied into the lambda, so it does not depend on the notice still existing when
// the popup arrives.
void OpenSearchReward(const RewardData& reward, std::function<void()> onClosed) {
  GameManager::Instance()->Push<UIScheduleSearchRewardPopup>(
      [reward, onClosed = std::move(onClosed)](UIScheduleSearchRewardPopup* popup) mutable {
        if (!popup) return;
        popup->UpdateUI(reward);
        popup->SetDisposeCallback(std::move(onClosed));
      },
      Constants::kPREFAB_UI_SCHEDULE_SEARCH_REWARD_POPUP);
}

void OpenEnding(int32_t bundleTextIndex) {
  GameManager::Instance()->Push<UIScheduleEnding>(
      [bundleTextIndex](UIScheduleEnding* ending) {
        if (ending) ending->UpdateUI(bundleTextIndex);
      },
      Constants::kPREFAB_UI_SCHEDULE_ENDING);
}

}  // namespace

// Handles the story notices that belong to the schedule screens and marks them as taken. The two
// early returns, for a search without a reward and for an unknown notice, leave both the mark and
// followUp untouched, so the sender still holds its continuation. The results and search reward
// cases move followUp out, and from then on closing the screen is what runs it.
void ScheduleManager::OnStoryNotice(StoryNotice& notice) {
  switch (notice.notice) {
    case kSTORY_NOTICE::OpenScheduleActive:
      OpenUnderStory();
      break;
    case kSTORY_NOTICE::OpenScheduleActiveRetry:
      GameManager::Instance()->Push<UIScheduleActiveRetry>(
          Constants::kPREFAB_UI_SCHEDULE_ACTIVE_RETRY);
      break;
    case kSTORY_NOTICE::OpenScheduleActiveResult:
      OpenResult(std::move(notice.followUp));
      break;
    case kSTORY_NOTICE::OpenScheduleSearchReward:
      // A story without a reward goes on at once.
      if (!notice.reward) return;
      OpenSearchReward(*notice.reward, std::move(notice.followUp));
      break;
    case kSTORY_NOTICE::OpenScheduleEnding:
      // For this notice, value carries the index of the ending's text.
      OpenEnding(notice.value);
      break;
    case kSTORY_NOTICE::PlaySchedule:
      PlaySchedule();
      break;
    case kSTORY_NOTICE::ClearSchedule:
      Clear();
      break;
    default:
      return;
  }
  notice.taken = true;
}
