#include "engine/core/Task.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
uint64_t g_TaskFrame = 1;
}

uint64_t CurrentTaskFrame() {
  return g_TaskFrame;
}

void Task::Promise::unhandled_exception() {
  Log::Error("task: unhandled exception");
  std::terminate();
}

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (m_Handle) m_Handle.destroy();
    m_Handle = std::exchange(other.m_Handle, {});
  }
  return *this;
}

Task::~Task() {
  if (m_Handle) m_Handle.destroy();
}

bool Task::await_suspend(Handle awaiting) {
  m_Handle.resume();
  if (m_Handle.done()) return false;  // finished in its first step: no suspension
  // Linked only now, so a sub-task that ends in its first step does not resume the
  // awaiting task from its final suspension as well.
  m_Handle.promise().parent = awaiting;
  awaiting.promise().child = m_Handle;
  awaiting.promise().wait = {Wait::Kind::SubTask, 0, {}, g_TaskFrame};
  return true;
}

void NextFrame::await_suspend(Task::Handle h) const {
  h.promise().wait = {Task::Wait::Kind::NextFrame, 0, {}, g_TaskFrame};
}

void WaitSeconds::await_suspend(Task::Handle h) const {
  h.promise().wait = {Task::Wait::Kind::Seconds, seconds, {}, g_TaskFrame};
}

void WaitUntil::await_suspend(Task::Handle h) {
  h.promise().wait = {Task::Wait::Kind::Until, 0, std::move(predicate), g_TaskFrame};
}

TaskScheduler::~TaskScheduler() {
  m_Entries.clear();
}

TaskId TaskScheduler::Start(const void* owner, Task task) {
  if (!task.Valid()) return 0;
  const TaskId id = m_NextId++;
  m_Entries.push_back({id, owner, std::move(task)});
  Resume(m_Entries.size() - 1);
  // The first step may have stopped or finished the task.
  Entry* entry = FindEntry(id);
  if (entry && (entry->stopped || entry->task.Done()) && m_StepDepth == 0) EraseFinished();
  return id;
}

void TaskScheduler::Resume(size_t index) {
  Task::Handle leaf = m_Entries[index].task.GetHandle();
  while (leaf.promise().child) leaf = leaf.promise().child;
  leaf.promise().wait = {};
  m_Entries[index].running = true;
  const TaskId id = m_Entries[index].id;
  leaf.resume();
  // The vector may have grown while the task ran; look the entry up again.
  if (Entry* entry = FindEntry(id)) entry->running = false;
}

TaskScheduler::Entry* TaskScheduler::FindEntry(TaskId id) {
  auto it =
      std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.id == id; });
  return it == m_Entries.end() ? nullptr : &*it;
}

const TaskScheduler::Entry* TaskScheduler::FindEntry(TaskId id) const {
  auto it =
      std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.id == id; });
  return it == m_Entries.end() ? nullptr : &*it;
}

void TaskScheduler::Stop(TaskId id) {
  Entry* entry = FindEntry(id);
  if (!entry) return;
  entry->stopped = true;
  // A running task (one that stops itself) is destroyed once it suspends.
  if (!entry->running && m_StepDepth == 0) EraseFinished();
}

void TaskScheduler::StopAllOf(const void* owner) {
  bool any = false;
  for (Entry& e : m_Entries) {
    if (e.owner == owner) {
      e.stopped = true;
      any = true;
    }
  }
  if (any && m_StepDepth == 0) {
    const bool anyRunning =
        std::any_of(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return e.running; });
    if (!anyRunning) EraseFinished();
  }
}

bool TaskScheduler::IsRunning(TaskId id) const {
  const Entry* entry = FindEntry(id);
  return entry && !entry->stopped && !entry->task.Done();
}

size_t TaskScheduler::Count() const {
  return static_cast<size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) {
    return !e.stopped && !e.task.Done();
  }));
}

void TaskScheduler::BeginFrame() {
  ++g_TaskFrame;
}

void TaskScheduler::Step(double deltaTime) {
  ++m_StepDepth;
  // Tasks started during this phase have run their first step already; they wait.
  const size_t count = m_Entries.size();
  for (size_t i = 0; i < count && i < m_Entries.size(); ++i) {
    Entry& entry = m_Entries[i];
    if (entry.stopped || entry.task.Done()) continue;
    Task::Handle leaf = entry.task.GetHandle();
    while (leaf.promise().child) leaf = leaf.promise().child;
    Task::Wait& wait = leaf.promise().wait;
    if (wait.frame >= g_TaskFrame) continue;
    bool ready = false;
    switch (wait.kind) {
      case Task::Wait::Kind::None:
      case Task::Wait::Kind::NextFrame:
        ready = true;
        break;
      case Task::Wait::Kind::Seconds:
        wait.remaining -= deltaTime;
        // Waits and frame times often come as floats; what is left after their rounding
        // is far shorter than any frame.
        ready = wait.remaining <= 1e-5;
        break;
      case Task::Wait::Kind::Until:
        ready = !wait.predicate || wait.predicate();
        break;
      case Task::Wait::Kind::SubTask:
        break;  // the leaf is never a sub-task wait
    }
    if (ready && !m_Entries[i].stopped) Resume(i);
  }
  --m_StepDepth;
  EraseFinished();
}

void TaskScheduler::EraseFinished() {
  // Move the dead out first: destroying a coroutine frame can run destructors that
  // touch the scheduler again.
  std::vector<Entry> dead;
  auto it = std::stable_partition(m_Entries.begin(), m_Entries.end(), [](const Entry& e) {
    return e.running || !(e.stopped || e.task.Done());
  });
  std::move(it, m_Entries.end(), std::back_inserter(dead));
  m_Entries.erase(it, m_Entries.end());
  dead.clear();
}

}  // namespace engine
