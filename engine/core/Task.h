#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using TaskId = uint64_t;
struct NextFrame;
struct WaitSeconds;

// A frame-driven coroutine. Write a task as a function returning Task and use
//   co_await NextFrame();            resume on the next frame
//   co_await WaitSeconds(s);         resume once s seconds of frame time have passed
//   WaitUntil ready(predicate);      resume on the first frame the predicate holds
//   co_await ready;
//   Task sub = OtherTask();          run a sub-task to its end (its first step runs now)
//   co_await sub;
// Anything that holds state is awaited through a named local: GCC 12 may destroy a
// temporary in a co_await operand twice, so awaiting a temporary Task, WaitUntil or other
// awaiter does not compile. NextFrame and WaitSeconds hold nothing to destroy.
// A task is started by a component (Component::StartTask) and resumed only by the
// scene's task phase. Destroying a Task destroys the sub-task it is waiting on.
class Task {
 public:
  struct Promise;
  using promise_type = Promise;
  using Handle = std::coroutine_handle<Promise>;

  // What a suspended task waits for; checked by the scheduler once per frame.
  struct Wait {
    enum class Kind { None, NextFrame, Seconds, Until, SubTask } kind = Kind::None;
    double remaining = 0;
    std::function<bool()> predicate;
    uint64_t frame = 0;  // frame in which the wait began; that frame never resumes it
  };

  struct Promise {
    Wait wait;
    Handle child;   // innermost running sub-task, when waiting on one
    Handle parent;  // the task awaiting this one
    bool* stopFlag = nullptr;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Resumer {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
          Handle parent = h.promise().parent;
          if (!parent) return std::noop_coroutine();
          parent.promise().child = {};
          parent.promise().wait = {};
          return parent;  // the parent goes on in the same frame
        }
        void await_resume() noexcept {}
      };
      return Resumer{};
    }
    void return_void() {}
    void unhandled_exception();

    template <typename Awaiter>
    struct Named;
    template <typename Awaiter>
    Named<Awaiter> await_transform(Awaiter& named) noexcept {
      return {named};
    }
    NextFrame await_transform(NextFrame wait) noexcept;
    WaitSeconds await_transform(WaitSeconds wait) noexcept;
    // A temporary: await it through a named local (see above).
    template <typename Awaiter>
    void await_transform(Awaiter&& temporary) = delete;
  };

  Task() = default;
  Task(Task&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool Valid() const { return static_cast<bool>(m_Handle); }
  bool Done() const { return !m_Handle || m_Handle.done(); }
  Handle GetHandle() const { return m_Handle; }

  // Awaiting a task runs it as a sub-task.
  bool await_ready() noexcept { return false; }
  bool await_suspend(Handle awaiting);
  void await_resume() noexcept {}

 private:
  explicit Task(Handle handle) : m_Handle(handle) {}
  Handle m_Handle;
};

// The frame counter the waits compare with; set by the scheduler.
uint64_t CurrentTaskFrame();

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate(); }
  void await_suspend(Task::Handle h);
  void await_resume() const noexcept {}
};

// Awaits a named local in place (a reference only, so nothing is copied or destroyed).
template <typename Awaiter>
struct Task::Promise::Named {
  Awaiter& awaiter;
  bool await_ready() { return awaiter.await_ready(); }
  decltype(auto) await_suspend(Task::Handle h) { return awaiter.await_suspend(h); }
  decltype(auto) await_resume() { return awaiter.await_resume(); }
};

inline NextFrame Task::Promise::await_transform(NextFrame wait) noexcept {
  return wait;
}
inline WaitSeconds Task::Promise::await_transform(WaitSeconds wait) noexcept {
  return wait;
}

// Runs tasks in the order they were started. Owned by the scene.
class TaskScheduler {
 public:
  TaskScheduler() = default;
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;
  ~TaskScheduler();

  // Runs the first step now; keeps the task when it did not finish.
  TaskId Start(const void* owner, Task task);
  void Stop(TaskId id);
  void StopAllOf(const void* owner);
  bool IsRunning(TaskId id) const;
  size_t Count() const;

  // Marks a new frame: waits begun from here on are not checked before the next one.
  void BeginFrame();
  // One task phase: each live task whose wait is over resumes once.
  void Step(double deltaTime);

 private:
  struct Entry {
    TaskId id;
    const void* owner;
    Task task;
    bool stopped = false;
    bool running = false;
  };
  void Resume(size_t index);
  Entry* FindEntry(TaskId id);
  const Entry* FindEntry(TaskId id) const;
  void EraseFinished();

  std::vector<Entry> m_Entries;
  TaskId m_NextId = 1;
  int m_StepDepth = 0;
};

}  // namespace engine
