#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Frame clock of the scene. The frame duration is given to each step and the real-time
// clock is injected, so tests control both exactly.
class Time {
 public:
  using RealClock = std::function<double()>;  // seconds since process start

  float DeltaTime() const { return m_DeltaTime; }
  double Elapsed() const { return m_Elapsed; }  // sum of frame durations
  uint64_t FrameCount() const { return m_FrameCount; }
  double RealtimeSinceStartup() const { return m_RealClock ? m_RealClock() : m_Elapsed; }
  int TargetFrameRate() const { return m_TargetFrameRate; }
  void SetTargetFrameRate(int fps) { m_TargetFrameRate = fps; }

  void SetRealClock(RealClock clock) { m_RealClock = std::move(clock); }
  void Advance(float deltaTime) {
    m_DeltaTime = deltaTime;
    m_Elapsed += deltaTime;
    ++m_FrameCount;
  }

 private:
  float m_DeltaTime = 0;
  double m_Elapsed = 0;
  uint64_t m_FrameCount = 0;
  int m_TargetFrameRate = 60;
  RealClock m_RealClock;
};

}  // namespace engine
