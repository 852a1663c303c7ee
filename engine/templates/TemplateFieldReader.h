#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/templates/Fields.h"

namespace engine {

// A reference field read from a template, resolved once the whole tree exists.
struct PendingReference {
  GameObject* root;   // the template root the path is relative to
  std::string where;  // template, object, component and field, for logs
  std::string path;   // "" is the root itself
  std::function<void(GameObject*)> assign;
  std::function<GameObject*()> current;  // what the field holds after assign
};

// Sets a component's fields from the "fields" object of a template. Lenient like
// records: a missing or null member keeps the field's value, a member of the wrong
// type is logged and ignored; reference fields are queued in `pending`.
class TemplateFieldReader final : public FieldVisitor {
 public:
  TemplateFieldReader(const Json& fields, std::string where, GameObject* root,
                      std::vector<PendingReference>& pending);

  void Field(std::string_view name, bool& value) override { Read(name, value); }
  void Field(std::string_view name, int32_t& value) override { Read(name, value); }
  void Field(std::string_view name, int64_t& value) override { Read(name, value); }
  void Field(std::string_view name, float& value) override { Read(name, value); }
  void Field(std::string_view name, double& value) override { Read(name, value); }
  void Field(std::string_view name, std::string& value) override { Read(name, value); }
  void Field(std::string_view name, Vec2& value) override { Read(name, value); }
  void Field(std::string_view name, Vec3& value) override { Read(name, value); }
  void Field(std::string_view name, Color& value) override { Read(name, value); }
  void Field(std::string_view name, std::vector<int32_t>& value) override { Read(name, value); }
  void Field(std::string_view name, std::vector<float>& value) override { Read(name, value); }
  void Field(std::string_view name, std::vector<std::string>& value) override { Read(name, value); }
  using FieldVisitor::Field;

  // Members of the fields object that no field took (misspelt names), logged.
  void ReportUnknownFields() const;

 protected:
  void ObjectField(std::string_view name, std::function<void(GameObject*)> assign,
                   std::function<GameObject*()> current) override;
  void ObjectListField(std::string_view name, std::function<void(size_t)> resize,
                       std::function<void(size_t, GameObject*)> assign,
                       std::function<std::vector<GameObject*>()> current) override;

 private:
  // The member for a field, or none when absent or null.
  const Json* Member(std::string_view name);
  template <typename T>
  void Read(std::string_view name, T& value);
  void LogBadValue(std::string_view name, const Json& value) const;
  std::string Where(std::string_view name) const;

  const Json& m_Fields;
  std::string m_Where;
  GameObject* m_Root;
  std::vector<PendingReference>& m_Pending;
  std::set<std::string, std::less<>> m_Visited;
};

}  // namespace engine
