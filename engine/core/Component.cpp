/*
 * Turns changes of a component's own flag into enable hooks and hands its timed work to the
 * scene's scheduler. Tasks are filed under the component's pointer, which is how they can be
 * stopped together. Except in the destructor, the component must already be attached, because the
 * calls go through m_GameObject.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// The action is taken by value so that the coroutine frame owns it across the wait.
Task AfterSeconds(double seconds, std::function<void()> action) {
  co_await WaitSeconds(seconds);
  action();
}

}  // namespace

Component::~Component() {
  // A component that was never attached has no object and so no tasks to stop.
  if (m_GameObject) m_GameObject->GetScene().Tasks().StopAllOf(this);
}

Transform& Component::transform() const {
  return m_GameObject->transform();
}

Scene& Component::GetScene() const {
  return m_GameObject->GetScene();
}

bool Component::IsActiveAndEnabled() const {
  return m_Enabled && !m_Destroyed && m_GameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  // Stored even while the object is inactive; Scene::Activate reads it later to decide on
  // OnEnable.
  m_Enabled = enabled;
  if (!m_GameObject->ActiveInHierarchy() || m_Destroyed) return;
  if (enabled && !m_EnabledCalled) {
    m_EnabledCalled = true;
    OnEnable();
  } else if (!enabled && m_EnabledCalled) {
    m_EnabledCalled = false;
    OnDisable();
  }
}

TaskId Component::RunAfter(double seconds, std::function<void()> action) {
  if (seconds <= 0) {
    action();
    return 0;
  }
  return StartTask(AfterSeconds(seconds, std::move(action)));
}

TaskId Component::StartTask(Task task) {
  if (!m_GameObject->ActiveInHierarchy() || m_Destroyed) {
    Log::Warning("StartTask: '" + m_GameObject->Path() + "' is not active; task not started");
    return 0;
  }
  return GetScene().Tasks().Start(this, std::move(task));
}

void Component::StopTask(TaskId id) {
  GetScene().Tasks().Stop(id);
}

void Component::StopAllTasks() {
  GetScene().Tasks().StopAllOf(this);
}

bool Component::IsTaskRunning(TaskId id) const {
  return GetScene().Tasks().IsRunning(id);
}

}  // namespace engine
