#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a bot run counts and prints: a line per plan, then the run's summary.
class BotTally {
 public:
  // A plan was sent: its first day and its schedules.
  void PlanStarted(int32_t date, const std::vector<int32_t>& schedules);
  void Death() { ++m_Deaths, ++m_PlanDeaths; }
  void Retry() { ++m_Retries, ++m_PlanRetries; }
  // Called every frame: counts a story row each time the story player starts another.
  void WatchStory();
  // Prints the running plan's line, once; `lastDate` is the last day it reached.
  void ClosePlan(int32_t lastDate);
  void PrintSummary(int32_t days, const std::string& ending, double cpuSeconds) const;

  int32_t Retries() const { return m_Retries; }
  int32_t PlanRetries() const { return m_PlanRetries; }

 private:
  int32_t m_Plans = 0;
  bool m_PlanOpen = false;
  int32_t m_PlanDate = 0;
  std::vector<int32_t> m_PlanSchedules;
  int32_t m_PlanDeaths = 0;
  int32_t m_PlanRetries = 0;
  int32_t m_Deaths = 0;
  int32_t m_Retries = 0;
  int32_t m_Stories = 0;
  int32_t m_LastStory = 0;
};
