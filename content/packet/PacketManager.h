#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "content/packet/BasedPacket.h"
#include "engine/core/Event.h"
#include "framework/core/Singleton.h"

namespace Quillmark {

// The serial download queue: packets run one at a time in the order they were added,
// each starting in a frame after the one before it ended. OnConnect is the busy signal:
// true when a packet starts, false when the queue runs empty, is cleared or disposed.
class PacketManager : public SingletonGameObject<PacketManager> {
 public:
  using OnConnectHandler = std::function<void(bool connect)>;
  static engine::Event<bool>& OnConnect() {
    static engine::Event<bool> event;
    return event;
  }

  // Starts at the earliest in the next frame.
  void AddPacket(std::shared_ptr<BasedPacket> packet);
  // Called by a packet that must stop everything: drops every packet (the running one
  // included), ends the busy signal, then calls the callback.
  void ResDownloadError(std::function<void()> callback);
  void DisposeObject() override;

  size_t QueueCount() const { return m_Queue.size(); }
  bool IsDownloading() const { return m_IsDownloading; }

 protected:
  void Update() override;

 private:
  void ResDownload(const BasedPacket* finished);
  void ClearQueue();

  std::deque<std::shared_ptr<BasedPacket>> m_Queue;
  bool m_IsDownloading = false;
  bool m_IsError = false;
};

}  // namespace Quillmark
