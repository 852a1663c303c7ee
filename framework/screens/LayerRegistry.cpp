/*
 * Keeps open layers in a table of slots, searched from the start by class, name or pointer.
 * Removing empties a slot and pushes its index on the free list, which adding uses before it grows
 * the table.
 */
#include "framework/screens/LayerRegistry.h"

namespace Quillmark {

// Matches entries whose layer is already destroyed too, so Remove can clear them; Find turns them
// into none.
std::optional<size_t> LayerRegistry::FindSlot(std::type_index type) const {
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    if (m_Slots[i] && m_Slots[i]->type == type) return i;
  }
  return std::nullopt;
}

SLayer* LayerRegistry::Find(std::type_index type) const {
  std::optional<size_t> slot = FindSlot(type);
  return slot ? m_Slots[*slot]->layer.Get() : nullptr;
}

SLayer* LayerRegistry::FindByName(const std::string& typeName) const {
  for (const auto& slot : m_Slots) {
    if (slot && slot->typeName == typeName && slot->layer) return slot->layer.Get();
  }
  return nullptr;
}

void LayerRegistry::Add(std::type_index type, std::string typeName, SLayer* layer) {
  Remove(type);  // a dead entry of the class
  Entry entry{type, std::move(typeName), layer};
  if (m_FreeSlots.empty()) {
    m_Slots.emplace_back(std::move(entry));
    return;
  }
  // With slots 0 to 2 full, removing 0 and then 1 sends the next entry to slot 1 and the one after
  // to slot 0.
  m_Slots[m_FreeSlots.back()] = std::move(entry);
  m_FreeSlots.pop_back();
}

SLayer* LayerRegistry::Remove(std::type_index type) {
  std::optional<size_t> slot = FindSlot(type);
  if (!slot) return nullptr;
  SLayer* layer = m_Slots[*slot]->layer.Get();
  m_Slots[*slot].reset();
  m_FreeSlots.push_back(*slot);
  return layer;
}

std::optional<std::type_index> LayerRegistry::TypeOf(const SLayer* layer) const {
  for (const auto& slot : m_Slots) {
    if (slot && slot->layer.Get() == layer) return slot->type;
  }
  return std::nullopt;
}

std::vector<LayerRegistry::Entry> LayerRegistry::Entries() const {
  std::vector<Entry> entries;
  for (const auto& slot : m_Slots) {
    if (slot && slot->layer) entries.push_back(*slot);
  }
  return entries;
}

void LayerRegistry::Clear() {
  m_Slots.clear();
  // Cleared together with the slots: a leftover index would point past the end of the emptied
  // table.
  m_FreeSlots.clear();
}

}  // namespace Quillmark
