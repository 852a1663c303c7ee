/*
 * Turns the back key into the end of the running episode, through the story manager.
 */
#include "screens/cheat/UICheatOption.h"

#include "story/manager/StoryManager.h"

bool UICheatOption::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UICheatOption::Initialization() {
  SLayer::Initialization();
  // Starts hidden; FollowCheatOptionNotice calls Show after its push.
  Hide();
}

void UICheatOption::OnEscapeEvent() {
  StoryManager::Instance()->FinishEpisode(VNStoryData::kESCAPE::None, true);
}
