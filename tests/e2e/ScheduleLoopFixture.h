#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "screens/schedule/ScheduleManager.h"
#include "tests/e2e/GameFixture.h"

namespace test {

// A guest signed in on the real local backend with the first-time document, the shipped
// tables and a fixed seed; the schedule stories are recorded, and a test ends one with the
// request the story player sends when it ends (FinishStory).
class ScheduleLoopTest : public GameTest {
 protected:
  ScheduleLoopTest();
  ~ScheduleLoopTest() override;

  void SignInGuest();
  // Sends a change packet as the game does and waits for its merge.
  void Send(const engine::Json& packet);
  // Starts a plan of `schedule` three times, ends its start story and opens the days.
  void StartPlanDays(int32_t schedule);
  // Sets saved stats (index -> value) through the backend.
  void SetStats(const std::vector<std::pair<int32_t, int32_t>>& stats);
  // Steps until no request is queued or running.
  void WaitForRequests();
  // Steps frames of play for the given seconds.
  void Play(double seconds);
  // The finish request of a story row, as the story player sends it at the story's end.
  void FinishStory(int32_t storyIndex);
  // The packets of set_user_data calls the backend answered, in order.
  std::vector<engine::Json> SentPackets() const;
  engine::Json Stored() { return StoredDocument(m_User); }

  ScheduleManager& manager = *ScheduleManager::Instance();
  std::vector<int32_t> stories;
  int lobbyReturns = 0;

 private:
  std::string m_User;
};

}  // namespace test
