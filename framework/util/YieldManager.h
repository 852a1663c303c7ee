#pragma once

#include <map>

#include "engine/core/Task.h"
#include "framework/core/Singleton.h"

namespace Quillmark {

// One wait object per duration, made on first request: `co_await GetYield(0.5f)`. A copy
// is handed out, so clearing the cache never pulls a wait from under a running task.
class YieldManager : public SingletonObject<YieldManager> {
 public:
  engine::WaitSeconds GetYield(float seconds) {
    return m_YieldDic.try_emplace(seconds, seconds).first->second;
  }
  void Clear() { m_YieldDic.clear(); }

 private:
  std::map<float, engine::WaitSeconds> m_YieldDic;
};

}  // namespace Quillmark
