#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "data/tables/RewardData.h"
#include "engine/util/Enum.h"

// What the story manager asks of the game screens and the schedule rules, which live above
// it. The family that owns the screen follows StoryManager::OnStoryNotice and marks the
// notice taken; a notice nobody takes runs its follow-up at once, so an absent screen is
// passed over instead of holding the story.
//   OpenFade: the closing fade; follow-up when it closes.
//   OpenScheduleActive: the day-play screen, its UpdateUI on creation.
//   OpenScheduleActiveRetry: the retry screen over the story.
//   OpenScheduleActiveResult: the results, UpdateUI on creation; follow-up when they close.
//   OpenScheduleSearchReward: `reward` (none when the row has none); follow-up on close.
//   OpenScheduleEnding: the ending screen, UpdateUI with `value` (EVENT_STRING_INDEX).
//   OpenCheatOption: the selector's option layer, opened unless open, then shown.
//   PlaySchedule, ClearSchedule: the schedule rules continue the plan, clear their ledger.
QM_ENUM(kSTORY_NOTICE, int32_t, OpenFade, OpenScheduleActive, OpenScheduleActiveRetry,
        OpenScheduleActiveResult, OpenScheduleSearchReward, OpenScheduleEnding, OpenCheatOption,
        PlaySchedule, ClearSchedule)

struct StoryNotice {
  explicit StoryNotice(kSTORY_NOTICE what, std::function<void()> then = {})
      : notice(what), followUp(std::move(then)) {}

  kSTORY_NOTICE notice;
  int32_t value = 0;
  const RewardData* reward = nullptr;
  std::function<void()> followUp;
  // Set by the receiver that acts on the notice; it then owns running the follow-up.
  bool taken = false;
};
