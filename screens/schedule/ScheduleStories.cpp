/*
 * Routes schedule stories and the return to the lobby to replaceable functions, or to the story
 * manager and the game's own screens when none is set. Both functions live in local statics, so
 * one that is set stays in force for every later call until it is replaced. Play uses
 * ReturnToLobby for a missing row, so a replaced lobby function takes effect there too.
 */
#include "screens/schedule/ScheduleStories.h"

#include <string>
#include <utility>

#include "data/tables/BundleText.h"
#include "data/tables/TableManager.h"
#include "framework/screens/GameManager.h"
#include "framework/util/SDebug.h"
#include "screens/common/UIBottomBar.h"
#include "screens/lobby/UILobby.h"
#include "story/manager/StoryManager.h"
#include "story/records/StoryScriptFile.h"

namespace {

ScheduleStories::Player& StoryPlayer() {
  static ScheduleStories::Player player;
  return player;
}
std::function<void()>& Lobby() {
  static std::function<void()> lobby;
  return lobby;
}

}  // namespace

void ScheduleStories::Play(int32_t storyIndex, bool isStoryOption) {
  // Tested before the replaceable player is called, so that player too receives only indexes that
  // have a story row.
  if (!TableManager::Instance()->GetStorySeqData(storyIndex)) {
    Quillmark::SDebug::LogError("content: schedule story " + std::to_string(storyIndex) +
                                " has no story row");
    ReturnToLobby();
    return;
  }
  if (StoryPlayer()) return StoryPlayer()(storyIndex, isStoryOption);
  StoryManager::Instance()->PlayStory(storyIndex, isStoryOption, false);
}

void ScheduleStories::FinishFade(std::function<void()> then) {
  // With a replaced player there is no fade to wait for, so the continuation runs before this call
  // returns.
  if (StoryPlayer()) {
    if (then) then();
    return;
  }
  StoryManager::Instance()->ShowFinishFade(false, std::move(then));
}

std::vector<VNSelectData> ScheduleStories::GetGroupCodeSelectDataList(int32_t groupCode) {
  const std::optional<std::string> text = BundleText::Read("Scripts", "Scripts/SELECT", ".json");
  std::vector<VNSelectData> options;
  // The whole list is parsed on each call, and the matching options are moved out of the temporary
  // result.
  for (VNSelectData& option : ParseSelectList(text.value_or(""))) {
    if (option.GROUP_CODE == groupCode) options.push_back(std::move(option));
  }
  return options;
}

void ScheduleStories::ReturnToLobby() {
  if (Lobby()) return Lobby()();
  Quillmark::GameManager::Instance()->Show<UIBottomBar>();
  Quillmark::GameManager::Instance()->Show<UILobby>();
}

void ScheduleStories::SetPlayer(Player player) {
  StoryPlayer() = std::move(player);
}

void ScheduleStories::SetLobby(std::function<void()> returnToLobby) {
  Lobby() = std::move(returnToLobby);
}
