/*
 * Delivers a call to many handlers and ties each subscription to a Connection that ends it. The
 * event and its connections share one State: the event owns it, while a connection holds only a
 * weak pointer and an id. Either side may therefore go first.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Disconnects its subscription when destroyed (unless released). Move-only.
class Connection {
 public:
  Connection() = default;
  Connection(std::function<void()> disconnect) : m_Disconnect(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : m_Disconnect(std::exchange(other.m_Disconnect, {})) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      // The old subscription must end before its callback is overwritten, or nothing could remove
      // it any more.
      Disconnect();
      m_Disconnect = std::exchange(other.m_Disconnect, {});
    }
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    // Emptied before the call, so a repeated or nested Disconnect finds nothing to run.
    if (auto d = std::exchange(m_Disconnect, {})) d();
  }
  // Keeps the subscription for the life of the event.
  void Release() { m_Disconnect = {}; }
  bool Connected() const { return static_cast<bool>(m_Disconnect); }

 private:
  std::function<void()> m_Disconnect;
};

// Multicast event. Raising calls a snapshot of the subscribers in subscription order,
// skipping any that were removed during the raise; raising with none is a no-op.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : m_State(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Connection Subscribe(Handler handler) {
    const uint64_t id = m_State->nextId++;
    // The handler is shared so that a raise's snapshot keeps it alive even if it unsubscribes
    // itself while running.
    m_State->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    std::weak_ptr<State> weak = m_State;
    return Connection([weak, id] {
      if (auto state = weak.lock()) state->Remove(id);
    });
  }

  void Raise(Args... args) const {
    // With handlers 1, 2 and 3, if 1 removes 2 and adds 4, this raise calls 1 and 3; 4 waits for
    // the next raise.
    const std::vector<Entry> snapshot = m_State->entries;
    for (const Entry& entry : snapshot) {
      if (m_State->Contains(entry.id)) (*entry.handler)(args...);
    }
  }

  bool HasSubscribers() const { return !m_State->entries.empty(); }
  size_t SubscriberCount() const { return m_State->entries.size(); }
  // Connections still report Connected afterwards; their later Disconnect finds no matching id and
  // changes nothing.
  void Clear() { m_State->entries.clear(); }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
    void Remove(uint64_t id) {
      std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    bool Contains(uint64_t id) const {
      return std::any_of(entries.begin(), entries.end(),
                         [id](const Entry& e) { return e.id == id; });
    }
  };
  std::shared_ptr<State> m_State;
};

}  // namespace engine
