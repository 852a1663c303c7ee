/*
 * Awaits the worker's read of a cached bundle, then calls the result handler before the completion
 * callback, so whatever the handler records or queues is in place when the queue moves on.
 */
#include "content/bundle/BundleLoadPacket.h"

#include "content/bundle/CachedBundleLoad.h"
#include "engine/core/Log.h"

namespace Quillmark {

engine::Task BundleLoadPacket::Execute(std::function<void()> onComplete) {
  CachedBundleLoad load;
  engine::Task loading = LoadCachedBundle(GetBundleName(), GetHash(), load);
  co_await loading;
  if (load.bundle) {
    InvokeProgress(1.0f);
  } else {
    engine::Log::Error("bundle load '" + GetBundleName() +
                       "' failed: not in the cache or not a bundle");
  }
  if (m_Result) m_Result(!load.bundle, GetBundleName(), load.bundle);
  if (onComplete) onComplete();
}

void BundleLoadPacket::DisposePacket() {
  BasedPacket::DisposePacket();
  m_Result = nullptr;
}

}  // namespace Quillmark
