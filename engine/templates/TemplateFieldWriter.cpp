/*
 * Stores a component's fields as JSON members under their field names, turning each referenced
 * object into a path found by walking up its parents.
 */
#include "engine/templates/TemplateFieldWriter.h"

#include "engine/core/GameObject.h"
#include "engine/templates/TemplateValues.h"

namespace engine {

void TemplateFieldWriter::Field(std::string_view name, Vec2& value) {
  m_Fields[std::string(name)] = WriteTemplateValue(value);
}
void TemplateFieldWriter::Field(std::string_view name, Vec3& value) {
  m_Fields[std::string(name)] = WriteTemplateValue(value);
}
void TemplateFieldWriter::Field(std::string_view name, Color& value) {
  m_Fields[std::string(name)] = WriteTemplateValue(value);
}

std::optional<std::string> TemplateFieldWriter::RelativePath(const GameObject& root,
                                                             const GameObject* target) {
  std::string path;
  // Names are put in front on the way up: for Title inside Panel the path grows from "Title" to
  // "Panel/Title" and is returned on reaching root. A null target, or a walk past the topmost
  // object, ends the loop with none.
  for (const GameObject* o = target; o; o = o->Parent()) {
    if (o == &root) return path;
    path = path.empty() ? o->Name() : o->Name() + "/" + path;
  }
  return std::nullopt;
}

Json TemplateFieldWriter::PathOf(const GameObject* target) const {
  std::optional<std::string> path = RelativePath(m_Root, target);
  return path ? Json(*path) : Json();
}

void TemplateFieldWriter::ObjectField(std::string_view name, std::function<void(GameObject*)>,
                                      std::function<GameObject*()> current) {
  m_Fields[std::string(name)] = PathOf(current());
}

void TemplateFieldWriter::ObjectListField(std::string_view name, std::function<void(size_t)>,
                                          std::function<void(size_t, GameObject*)>,
                                          std::function<std::vector<GameObject*>()> current) {
  Json paths = Json::array();
  // A target without a path still pushes a null, so later entries keep their index.
  for (const GameObject* target : current()) paths.push_back(PathOf(target));
  m_Fields[std::string(name)] = std::move(paths);
}

}  // namespace engine
