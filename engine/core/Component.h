#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class FieldVisitor;
class GameObject;
class Scene;
class Transform;

// Behaviour attached to a scene object. Hooks run on the main thread:
//   Awake     once, when the object is first active in the hierarchy (even if disabled)
//   OnEnable  each time the component becomes enabled while active in the hierarchy
//   Start     once, before the first Update
//   Update / LateUpdate  each frame while enabled and active in the hierarchy
//   OnDisable when it stops being enabled-and-active; OnDestroy once, when destroyed
//             (only if Awake ran)
// Tasks started here end when the object leaves the active hierarchy or is destroyed;
// disabling the component alone does not end them.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *m_GameObject; }
  Transform& transform() const;
  Scene& GetScene() const;

  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Starts a frame-driven task; its first step runs inside this call. Returns 0 (and
  // runs nothing) when the object is not active in the hierarchy.
  TaskId StartTask(Task task);
  // Runs `action` now when `seconds` is not positive; otherwise as a task of this
  // component once that much frame time has passed (returning the task's id, 0 when run now).
  TaskId RunAfter(double seconds, std::function<void()> action);
  void StopTask(TaskId id);
  void StopAllTasks();
  bool IsTaskRunning(TaskId id) const;

  // Type name used by templates and logs; components registered for templates
  // override it through the registration macro.
  virtual std::string TypeName() const { return "Component"; }

  // Lists the serialized fields once (see engine/templates/Fields.h). Overrides call
  // the base class first.
  virtual void VisitFields(FieldVisitor& /*visitor*/) {}

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* m_GameObject = nullptr;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Started = false;
  bool m_EnabledCalled = false;  // OnEnable ran without a matching OnDisable
  bool m_Destroyed = false;      // OnDestroy ran or is queued
  uint64_t m_CreationOrder = 0;
};

}  // namespace engine
