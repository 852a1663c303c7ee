/*
 * Subscribes a handler to the story manager's notices that reacts to OpenCheatOption alone, marks
 * it as taken and brings up the layer that catches the back key.
 */
#include "screens/cheat/CheatOptionNotice.h"

#include "app/Constants.h"
#include "framework/screens/GameManager.h"
#include "screens/cheat/UICheatOption.h"
#include "story/manager/StoryManager.h"

engine::Connection FollowCheatOptionNotice() {
  return StoryManager::OnStoryNotice.Subscribe([](StoryNotice& notice) {
    if (notice.notice != kSTORY_NOTICE::OpenCheatOption) return;
    notice.taken = true;
    Quillmark::GameManager* screens = Quillmark::GameManager::Instance();
    screens->Push<UICheatOption>(
        Constants::kPREFAB_UI_CHEAT_OPTION);  // once: Push skips an open one
    screens->Show<UICheatOption>();
    // Runs last, once the layer is shown; a notice may carry no follow-up.
    if (notice.followUp) notice.followUp();
  });
}
