#include "content/bundle/BundleLoadPacket.h"

#include "engine/bundle/BundleCache.h"
#include "engine/core/Log.h"

namespace Quillmark {

engine::Task BundleLoadPacket::Execute(std::function<void()> onComplete) {
  std::shared_ptr<const engine::LoadedBundle> bundle;
  if (std::optional<std::vector<uint8_t>> bytes =
          engine::BundleCache::Read(GetBundleName(), GetHash())) {
    bundle = engine::LoadedBundle::FromBytes(GetBundleName(), std::move(*bytes));
  }
  if (bundle) {
    InvokeProgress(1.0f);
  } else {
    engine::Log::Error("bundle load '" + GetBundleName() +
                       "' failed: not in the cache or not a bundle");
  }
  if (m_Result) m_Result(!bundle, GetBundleName(), bundle);
  if (onComplete) onComplete();
  co_return;
}

void BundleLoadPacket::DisposePacket() {
  BasedPacket::DisposePacket();
  m_Result = nullptr;
}

}  // namespace Quillmark
