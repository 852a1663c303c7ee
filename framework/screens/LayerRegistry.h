#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/SLayer.h"

namespace Quillmark {

// The open layer of each layer class. Entries are enumerated in slot order, and a new
// entry takes the slot of the most recently removed one, so the order in which equal
// depths are met (and therefore the top layer) follows that rule.
class LayerRegistry {
 public:
  struct Entry {
    std::type_index type = typeid(void);
    std::string typeName;  // full type name, for lookups by name
    engine::Ref<SLayer> layer;
  };

  // A layer whose object was destroyed behind the registry's back counts as absent.
  bool Contains(std::type_index type) const { return Find(type) != nullptr; }
  SLayer* Find(std::type_index type) const;
  SLayer* FindByName(const std::string& typeName) const;
  void Add(std::type_index type, std::string typeName, SLayer* layer);
  // The layer removed, none when the class was not registered.
  SLayer* Remove(std::type_index type);
  // The class of the first entry that holds the layer.
  std::optional<std::type_index> TypeOf(const SLayer* layer) const;
  // The live entries in enumeration order.
  std::vector<Entry> Entries() const;
  void Clear();

 private:
  std::optional<size_t> FindSlot(std::type_index type) const;

  std::vector<std::optional<Entry>> m_Slots;
  std::vector<size_t> m_FreeSlots;  // most recently freed last
};

}  // namespace Quillmark
