/*
 * Counts a wait down in steps of one second and formats what is left.
 */
#include "screens/lobby/LobbyAdCountdown.h"

#include <cmath>
#include <cstdio>

void LobbyAdCountdown::Resync(double waitSeconds) {
  m_AdWaitTime = waitSeconds;
  m_IsRunning = true;
}

bool LobbyAdCountdown::Tick() {
  if (m_AdWaitTime <= 0 || !m_IsRunning) return false;
  m_AdWaitTime -= 1;
  // With 0.4 left the step gives -0.6 and true; the next call stops at the guard.
  return m_AdWaitTime <= 0;
}

std::string LobbyAdCountdown::WaitText() const {
  const double wait = m_AdWaitTime > 0 ? m_AdWaitTime : 0;
  // Minutes are not split into hours: 3725 gives 62:05.
  const int minutes = static_cast<int>(wait / 60);
  const int seconds = static_cast<int>(std::fmod(wait, 60));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  return text;
}
