#pragma once

#include <string>

// The wait until the lobby's advert reward is ready again, counted down once a second.
// A resynchronisation takes the recomputed wait as it is; only a tick takes a second off.
class LobbyAdCountdown {
 public:
  // The recomputed wait in seconds; the countdown runs from here.
  void Resync(double waitSeconds);
  void Stop() { m_IsRunning = false; }
  // One second has passed: true when the wait has run out and wants a resynchronisation.
  bool Tick();

  double Wait() const { return m_AdWaitTime; }
  bool IsRunning() const { return m_IsRunning; }
  bool IsReady() const { return m_AdWaitTime <= 0; }
  // "MM:SS" of the wait (at least two digits each).
  std::string WaitText() const;

 private:
  double m_AdWaitTime = 0;
  bool m_IsRunning = false;
};
