#pragma once

#include <cstdint>

namespace engine {

// Identity of a live engine object. Every object takes a slot in one table for its
// whole life; a handle is the slot plus the generation the slot had when the object
// took it, so a handle to a gone object never resolves to whatever reuses the slot.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 never names a live object

  bool operator==(const Handle&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle GetHandle() const { return m_Handle; }

  // The object a handle names, or none once that object is gone. Main thread only.
  static Object* Resolve(Handle handle);

 private:
  Handle m_Handle;
};

}  // namespace engine
