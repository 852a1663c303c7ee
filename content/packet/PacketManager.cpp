#include "content/packet/PacketManager.h"

namespace Quillmark {
namespace {

// Holds the packet for as long as its task runs, even when the queue drops it.
engine::Task RunPacket(std::shared_ptr<BasedPacket> packet, std::function<void()> onComplete) {
  engine::Task execute = packet->Execute(std::move(onComplete));
  co_await execute;
}

}  // namespace

void PacketManager::AddPacket(std::shared_ptr<BasedPacket> packet) {
  if (packet) m_Queue.push_back(std::move(packet));
}

void PacketManager::Update() {
  if (m_IsDownloading || m_Queue.empty() || m_IsError) return;
  m_IsDownloading = true;
  OnConnect().Raise(true);
  std::shared_ptr<BasedPacket> head = m_Queue.front();
  const BasedPacket* running = head.get();
  StartTask(RunPacket(std::move(head), [this, running] { ResDownload(running); }));
}

void PacketManager::ResDownload(const BasedPacket* finished) {
  // A packet dropped by ResDownloadError may still finish; the queue has moved on.
  if (m_Queue.empty() || m_Queue.front().get() != finished) return;
  m_Queue.front()->DisposePacket();
  m_Queue.pop_front();
  if (m_Queue.empty()) OnConnect().Raise(false);
  m_IsDownloading = false;
  Update();  // the next packet starts in this frame, not the next
}

void PacketManager::ResDownloadError(std::function<void()> callback) {
  m_IsError = true;
  ClearQueue();
  OnConnect().Raise(false);
  m_IsDownloading = false;
  if (callback) callback();
  m_IsError = false;
}

void PacketManager::ClearQueue() {
  for (const std::shared_ptr<BasedPacket>& packet : m_Queue) packet->DisposePacket();
  m_Queue.clear();
}

void PacketManager::DisposeObject() {
  OnConnect().Raise(false);
  OnConnect().Clear();
  ClearQueue();
  SingletonGameObject<PacketManager>::DisposeObject();
}

}  // namespace Quillmark
