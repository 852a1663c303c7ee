#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// Visits the serialized fields of a component. A component lists each field once, in
// VisitFields, and the same list serves reading a template, writing one, and tools:
//
//   void VisitFields(engine::FieldVisitor& v) override {
//     Base::VisitFields(v);
//     v.Field("kDURATION", kDURATION);
//     v.Field("m_Label", m_Label);  // Ref<ui::Label>: a path inside the template
//   }
//
// A reference field is written as a path relative to the template's root object
// ("" is the root itself, "Panel/Title" a descendant); it resolves once the whole tree
// exists, to the object or to its first component of the field's type.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Field(std::string_view name, bool& value) = 0;
  virtual void Field(std::string_view name, int32_t& value) = 0;
  virtual void Field(std::string_view name, int64_t& value) = 0;
  virtual void Field(std::string_view name, float& value) = 0;
  virtual void Field(std::string_view name, double& value) = 0;
  virtual void Field(std::string_view name, std::string& value) = 0;
  virtual void Field(std::string_view name, Vec2& value) = 0;
  virtual void Field(std::string_view name, Vec3& value) = 0;
  virtual void Field(std::string_view name, Color& value) = 0;
  virtual void Field(std::string_view name, std::vector<int32_t>& value) = 0;
  virtual void Field(std::string_view name, std::vector<float>& value) = 0;
  virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;

  // Enumerations travel as their integer value.
  template <typename E>
  requires std::is_enum_v<E>
  void Field(std::string_view name, E& value) {
    int64_t raw = static_cast<int64_t>(value);
    Field(name, raw);
    value = static_cast<E>(raw);
  }

  template <typename T>
  void Field(std::string_view name, Ref<T>& ref) {
    ObjectField(
        name, [&ref](GameObject* target) { ref = Pick<T>(target); },
        [&ref]() -> GameObject* { return Owner(ref.Get()); });
  }
  template <typename T>
  void Field(std::string_view name, std::vector<Ref<T>>& refs) {
    ObjectListField(
        name, [&refs](size_t count) { refs.assign(count, Ref<T>()); },
        [&refs](size_t index, GameObject* target) { refs[index] = Pick<T>(target); },
        [&refs]() {
          std::vector<GameObject*> owners;
          for (const Ref<T>& r : refs) owners.push_back(Owner(r.Get()));
          return owners;
        });
  }

 protected:
  // assign: called with the resolved object (or none) when reading;
  // current: the object the field names now, when writing.
  virtual void ObjectField(std::string_view name, std::function<void(GameObject*)> assign,
                           std::function<GameObject*()> current) = 0;
  virtual void ObjectListField(std::string_view name, std::function<void(size_t)> resize,
                               std::function<void(size_t, GameObject*)> assign,
                               std::function<std::vector<GameObject*>()> current) = 0;

 private:
  template <typename T>
  static T* Pick(GameObject* target);
  template <typename T>
  static GameObject* Owner(T* value);
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <typename T>
T* FieldVisitor::Pick(GameObject* target) {
  if (!target) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    return target;
  } else {
    return target->GetComponent<T>();
  }
}

template <typename T>
GameObject* FieldVisitor::Owner(T* value) {
  if (!value) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    return value;
  } else {
    return &value->gameObject();
  }
}

}  // namespace engine
