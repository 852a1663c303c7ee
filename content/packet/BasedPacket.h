#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"

namespace Quillmark {

// One HTTP operation of the download queue, run as a frame-driven task. Every packet
// calls the completion callback on every path, except one that stops the whole queue
// through PacketManager::ResDownloadError.
class BasedPacket {
 public:
  using OnProgressHandler = std::function<void(float progress)>;

  virtual ~BasedPacket() = default;

  void SetPath(std::string path) { m_Path = std::move(path); }
  const std::string& GetPath() const { return m_Path; }
  void SetProgressCallback(OnProgressHandler handler) { m_OnProgress = std::move(handler); }
  void InvokeProgress(float progress) const {
    if (m_OnProgress) m_OnProgress(progress);
  }

  virtual engine::Task Execute(std::function<void()> onComplete) = 0;
  virtual void DisposePacket() { m_OnProgress = nullptr; }

 private:
  OnProgressHandler m_OnProgress;
  std::string m_Path;
};

}  // namespace Quillmark
