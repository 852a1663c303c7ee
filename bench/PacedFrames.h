#pragma once

// A headless scene stepped in 1/60 s frames paced to real time, as the game's loop runs
// them, that counts the frames and times the work of each. Shared by the bench programs
// that drive the download queue in-process.

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace bench {

class PacedFrames {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  struct Run {
    int frames = 0;
    double wallSeconds = 0;
    double longestFrameSeconds = 0;  // the frame's own work, without the wait after it
    bool finished = false;
  };

  engine::Scene& GetScene() { return m_Scene; }

  // Steps frames until `done` holds (checked before each frame) or `limitSeconds` pass.
  Run Until(const std::function<bool()>& done, double limitSeconds = 120) {
    using Clock = std::chrono::steady_clock;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    const Clock::time_point start = Clock::now();
    Clock::time_point next = start;
    Run run;
    while (!(run.finished = done())) {
      if (Clock::now() - start > std::chrono::duration<double>(limitSeconds)) break;
      const Clock::time_point begin = Clock::now();
      m_App.Step(kFrameSeconds);
      ++run.frames;
      run.longestFrameSeconds = std::max(
          run.longestFrameSeconds, std::chrono::duration<double>(Clock::now() - begin).count());
      next += frame;
      if (next < Clock::now()) next = Clock::now();  // a late frame does not bunch the next
      std::this_thread::sleep_until(next);
    }
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
  }

 private:
  engine::Scene m_Scene;
  engine::Application m_App{m_Scene};
};

}  // namespace bench
