#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine {

class GameObject;

// Templates (prefabs): JSON trees of objects with their components and field values,
// read from the resources (Resources::Shared) by path.
//
//   { "name": "UILobby", "active": true, "tag": "Untagged",
//     "position": [x, y, z], "scale": [x, y, z], "rotation": [x, y, z],
//     "components": [ { "type": "UIPanel", "enabled": true,
//                       "fields": { "m_Depth": 5, "m_Title": "Panel/Title" } } ],
//     "children": [ { ...an object... },
//                   { "template": "Prefabs/Common/Button", "name": "Close",
//                     "position": [0, 40, 0], "active": false,
//                     "components": [ { "type": "UIButton", "fields": { ... } } ] } ] }
//
// Every member is optional. A child with "template" nests another template; its other
// members override the nested root's name, active flag, tag and transform, and its
// "components" set fields of the nested root's components of those types (a type the
// nested root lacks is added). Field values are read like records (see Fields.h for
// the field list of a component); a reference field is a path relative to the root of
// the template that writes it ("" is that root). Vectors and colours are arrays.
class Templates {
 public:
  // Builds the tree under an inactive staging object, sets every field and resolves
  // every reference, and only then moves it under `parent` (none: a scene root of the
  // active scene), which runs the hooks of the objects that become active. Faults are
  // logged with the template path and the field and skipped; none when the template is
  // missing or is not an object.
  static GameObject* Instantiate(std::string_view path, GameObject* parent);
  // The same from template JSON at hand (named apart: text converts to Json too).
  static GameObject* InstantiateJson(const Json& json, GameObject* parent,
                                     std::string_view label = "(inline)");

  // The template JSON of a tree (components registered in ComponentRegistry only).
  static Json Write(const GameObject& root);
};

}  // namespace engine
