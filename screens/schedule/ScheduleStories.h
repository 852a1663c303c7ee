#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "story/records/VNSelectData.h"

// The story player as the schedule rules use it: a schedule's start, end, search and death
// stories, and the way back to the lobby when a story cannot be played.
class ScheduleStories {
 public:
  using Player = std::function<void(int32_t storyIndex, bool isStoryOption)>;

  // Plays the story-sequence row (never as a test play). A row the tables lack plays
  // nothing: it is logged as a content error and the player goes back to the lobby.
  static void Play(int32_t storyIndex, bool isStoryOption);
  // The story player's closing fade without the way back to the lobby; then `then`.
  static void FinishFade(std::function<void()> then);
  // The choices of a search event, in list order.
  static std::vector<VNSelectData> GetGroupCodeSelectDataList(int32_t groupCode);
  // Shows the lobby with its bottom bar.
  static void ReturnToLobby();

  // Where the stories go instead of the story manager (which also leaves out the story
  // player's closing fade); none gives them back to the story manager.
  static void SetPlayer(Player player);
  // The way back to the lobby, when something else than showing the lobby.
  static void SetLobby(std::function<void()> returnToLobby);
};
