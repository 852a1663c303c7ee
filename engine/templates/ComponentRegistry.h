#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"

// Inside a component class: the name templates and logs use for it.
//   class UIPanel : public engine::Component { QM_COMPONENT(UIPanel) ... };
#define QM_COMPONENT(Name)                                 \
 public:                                                   \
  static constexpr const char* kComponentTypeName = #Name; \
  std::string TypeName() const override {                  \
    return #Name;                                          \
  }                                                        \
                                                           \
 private:

namespace engine {

// Component types by the name templates use. Registration is explicit: each source
// folder has one function that adds its types (for example RegisterUiComponents),
// called at start-up and by tests, so nothing depends on static initialisers that a
// static library may drop.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& Instance() {
    static ComponentRegistry registry;
    return registry;
  }

  // A type declared with QM_COMPONENT, under its own name.
  template <typename T>
  void Add() {
    Add<T>(T::kComponentTypeName);
  }
  template <typename T>
  void Add(const std::string& name) {
    m_Factories[name] = [] { return std::make_unique<T>(); };
  }
  // None for an unknown name.
  std::unique_ptr<Component> Create(const std::string& name) const {
    auto it = m_Factories.find(name);
    return it == m_Factories.end() ? nullptr : it->second();
  }
  bool Has(const std::string& name) const { return m_Factories.count(name) != 0; }

 private:
  std::map<std::string, Factory> m_Factories;
};

}  // namespace engine
