/*
 * Keeps one set of counters for the running plan and one for the whole run, and prints both to
 * standard output. PlanStarted clears the plan's set, so ClosePlan must print the old plan before
 * the next one starts.
 */
#include "app/bot/BotTally.h"

#include <algorithm>
#include <cstdio>

#include "platform/cloud/CloudClient.h"
#include "story/manager/StoryManager.h"

namespace {

size_t PacketsSent() {
  size_t packets = 0;
  for (const platform::CallRecord& record : platform::CloudClient::DefaultInstance().Records()) {
    if (record.kind == platform::CallRecord::Kind::Callable && record.name == "set_user_data")
      ++packets;
  }
  return packets;
}

}  // namespace

void BotTally::PlanStarted(int32_t date, const std::vector<int32_t>& schedules) {
  ++m_Plans;
  m_PlanOpen = true;
  m_PlanDate = date;
  m_PlanSchedules = schedules;
  m_PlanDeaths = 0;
  m_PlanRetries = 0;
}

void BotTally::WatchStory() {
  if (!StoryManager::HasInstance()) return;
  const int32_t story = StoryManager::Instance()->GetCurrentStorySeqData().INDEX;
  // The same story stays current for many frames, so only a changed INDEX counts. A 0 does not
  // clear m_LastStory: 5, 0, 5 counts one story.
  if (story == 0 || story == m_LastStory) return;
  m_LastStory = story;
  ++m_Stories;
}

void BotTally::ClosePlan(int32_t lastDate) {
  // Nothing is open before the first plan, and a second close must not print the line again.
  if (!m_PlanOpen) return;
  m_PlanOpen = false;
  std::string schedules;
  for (int32_t schedule : m_PlanSchedules)
    schedules += (schedules.empty() ? "" : ",") + std::to_string(schedule);
  // The plan's date is the day before its first: sent on day 3 and closed on day 6, it prints days
  // 4-6.
  std::printf("plan %d: days %d-%d, schedules %s, deaths %d, retries %d\n", m_Plans, m_PlanDate + 1,
              lastDate, schedules.c_str(), m_PlanDeaths, m_PlanRetries);
  std::fflush(stdout);
}

void BotTally::PrintSummary(int32_t days, const std::string& ending, double cpuSeconds) const {
  std::printf(
      "bot: days played %d, deaths %d, retries %d, stories seen %d, ending %s, packets sent %zu, "
      "CPU %.2f s\n",
      days, m_Deaths, m_Retries, m_Stories, ending.empty() ? "none" : ending.c_str(), PacketsSent(),
      cpuSeconds);
  std::fflush(stdout);
}
