#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/bundle/BundlePacketBase.h"
#include "engine/bundle/LoadedBundle.h"

namespace Quillmark {

// Loads a cached bundle into memory after checking it against its hash. A failure is
// reported as (true, name, none) and the queue goes on.
class BundleLoadPacket : public BundlePacketBase {
 public:
  using ResultHandler = std::function<void(bool error, const std::string& bundleName,
                                           std::shared_ptr<const engine::LoadedBundle> bundle)>;

  BundleLoadPacket(std::string bundleName, std::string address, ResultHandler result)
      : BundlePacketBase(std::move(bundleName), std::move(address)), m_Result(std::move(result)) {}

  engine::Task Execute(std::function<void()> onComplete) override;
  void DisposePacket() override;

 private:
  ResultHandler m_Result;
};

}  // namespace Quillmark
