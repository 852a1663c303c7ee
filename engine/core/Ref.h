#pragma once

#include "engine/core/Object.h"

namespace engine {

// A weak link to an engine object: reads as none once the target is destroyed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) m_Handle = static_cast<const Object*>(target)->GetHandle();
  }
  template <typename U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return static_cast<T*>(Object::Resolve(m_Handle)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { m_Handle = {}; }

 private:
  Handle m_Handle;
};

}  // namespace engine
