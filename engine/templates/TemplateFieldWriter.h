#pragma once

#include <string>

#include "engine/json/Json.h"
#include "engine/templates/Fields.h"

namespace engine {

// Writes a component's fields into a template's "fields" object. A reference becomes
// the path of its object relative to `root` (null when none, or outside the tree).
class TemplateFieldWriter final : public FieldVisitor {
 public:
  TemplateFieldWriter(Json& fields, const GameObject& root) : m_Fields(fields), m_Root(root) {}

  void Field(std::string_view name, bool& value) override { Write(name, value); }
  void Field(std::string_view name, int32_t& value) override { Write(name, value); }
  void Field(std::string_view name, int64_t& value) override { Write(name, value); }
  void Field(std::string_view name, float& value) override { Write(name, value); }
  void Field(std::string_view name, double& value) override { Write(name, value); }
  void Field(std::string_view name, std::string& value) override { Write(name, value); }
  void Field(std::string_view name, Vec2& value) override;
  void Field(std::string_view name, Vec3& value) override;
  void Field(std::string_view name, Color& value) override;
  void Field(std::string_view name, std::vector<int32_t>& value) override { Write(name, value); }
  void Field(std::string_view name, std::vector<float>& value) override { Write(name, value); }
  void Field(std::string_view name, std::vector<std::string>& value) override {
    Write(name, value);
  }
  using FieldVisitor::Field;

  // The path of target relative to root ("" for root itself); none outside the tree.
  static std::optional<std::string> RelativePath(const GameObject& root, const GameObject* target);

 protected:
  void ObjectField(std::string_view name, std::function<void(GameObject*)> assign,
                   std::function<GameObject*()> current) override;
  void ObjectListField(std::string_view name, std::function<void(size_t)> resize,
                       std::function<void(size_t, GameObject*)> assign,
                       std::function<std::vector<GameObject*>()> current) override;

 private:
  template <typename T>
  void Write(std::string_view name, const T& value) {
    m_Fields[std::string(name)] = value;
  }
  Json PathOf(const GameObject* target) const;

  Json& m_Fields;
  const GameObject& m_Root;
};

}  // namespace engine
