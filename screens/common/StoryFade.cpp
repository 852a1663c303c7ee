/*
 * Opens the fade layer and ties a follow-up to its close, both for direct callers and for the
 * story manager's OpenFade notices.
 */
#include "screens/common/StoryFade.h"

#include <utility>

#include "app/Constants.h"
#include "framework/screens/GameManager.h"
#include "screens/common/UIFade.h"
#include "story/manager/StoryManager.h"

void OpenFade(bool isWhite, float duringTime, std::function<void()> then) {
  // Set only if Push runs the set-up callback. That callback captures locals by reference and is
  // the only place that moves `then` away, so the fallback below still finds it whole.
  bool isOpened = false;
  Quillmark::GameManager::Instance()->Push<UIFade>(
      [&](UIFade* fade) {
        isOpened = true;
        fade->UpdateUI(isWhite, duringTime);
        fade->SetDisposeCallback(std::move(then));
      },
      Constants::kPREFAB_UI_COMMON_FADE);
  if (!isOpened && then) then();
}

engine::Connection FollowStoryFade() {
  return StoryManager::OnStoryNotice.Subscribe([](StoryNotice& notice) {
    if (notice.notice != kSTORY_NOTICE::OpenFade) return;
    notice.taken = true;
    OpenFade(false, static_cast<float>(Constants::kEMPTY_CODE), std::move(notice.followUp));
  });
}
