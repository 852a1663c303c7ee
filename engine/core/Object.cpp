/*
 * Hands out table slots to objects and turns handles back into pointers. Freed slots are reused,
 * and the generation tells the old tenant from the new one.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct HandleTable {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
};

// Built on first use, so even an object constructed during static initialisation finds a table.
HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() {
  HandleTable& table = Table();
  uint32_t slot;
  if (!table.free.empty()) {
    slot = table.free.back();
    table.free.pop_back();
  } else {
    slot = static_cast<uint32_t>(table.slots.size());
    table.slots.push_back({});
  }
  table.slots[slot].object = this;
  m_Handle = {slot, table.slots[slot].generation};
}

Object::~Object() {
  HandleTable& table = Table();
  Slot& slot = table.slots[m_Handle.slot];
  slot.object = nullptr;
  // After an object with handle {4, 1} dies, slot 4 moves to generation 2, and the old handle
  // resolves to none.
  ++slot.generation;
  // On wraparound 0 is skipped, because Resolve rejects it.
  if (slot.generation == 0) slot.generation = 1;
  table.free.push_back(m_Handle.slot);
}

Object* Object::Resolve(Handle handle) {
  HandleTable& table = Table();
  if (handle.generation == 0 || handle.slot >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[handle.slot];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace engine
