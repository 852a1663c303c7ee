/*
 * Builds object trees from template JSON and writes trees back to JSON. Build makes an object,
 * applies its own members, adds its components and then recurses into its children; an object with
 * a "template" member goes through BuildNested, which builds the other template first and lays the
 * outer members over the result. References met on the way collect in one list on the builder and
 * are resolved after the whole tree exists. All of this happens under an inactive staging object,
 * and the finished root is moved out last.
 */
#include "engine/templates/Templates.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateFieldReader.h"
#include "engine/templates/TemplateFieldWriter.h"
#include "engine/templates/TemplateValues.h"

namespace engine {
namespace {

// A template nesting itself would never end.
constexpr int kMaxNesting = 16;

// One template being built: its path, its root once made, and where in it we are.
struct TemplateContext {
  std::string path;
  // Start of the reference paths written in this template. The first object made sets it, and each
  // nested template has a context with a root of its own.
  GameObject* root = nullptr;
  int depth = 0;
};

// One builder serves a whole instantiation, nested templates included, so that ResolveReferences
// sees the queued references of all of them.
class TreeBuilder {
 public:
  GameObject* Build(const Json& json, GameObject* parent, TemplateContext& context,
                    const std::string& objectPath);
  void ResolveReferences();

 private:
  GameObject* BuildNested(const Json& json, GameObject* parent, TemplateContext& context,
                          const std::string& objectPath);
  void ApplyObject(const Json& json, GameObject& object, const std::string& where);
  void AddComponents(const Json& json, GameObject& object, TemplateContext& context,
                     const std::string& where, bool reuseExisting);
  void ReadFields(const Json& entry, Component& component, GameObject* root,
                  const std::string& where);
  void AddChildren(const Json& json, GameObject& object, TemplateContext& context,
                   const std::string& objectPath);

  std::vector<PendingReference> m_Pending;
};

std::string Describe(const TemplateContext& context, const std::string& objectPath) {
  return "template " + context.path + ", object '" + objectPath + "'";
}

// Leaves value alone when the member is missing or null, so callers pass in the current value as
// the default.
template <typename T>
void ReadMember(const Json& json, const char* name, T& value, const std::string& where) {
  auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  bool read;
  if constexpr (std::is_same_v<T, Vec3>) {
    read = ReadTemplateValue(*it, value);
  } else {
    read = record_detail::ReadValue(*it, value, {where, name});
  }
  if (!read) Log::Error(where + ", " + name + ": " + it->type_name() + " is the wrong type");
}

// Starts from what the object already has, which lets the same code set up a fresh object and
// apply overrides to a nested root: a member the override leaves out keeps the nested template's
// value.
void TreeBuilder::ApplyObject(const Json& json, GameObject& object, const std::string& where) {
  std::string name = object.Name(), tag = object.Tag();
  bool active = object.ActiveSelf();
  Transform& transform = object.transform();
  ReadMember(json, "name", name, where);
  ReadMember(json, "tag", tag, where);
  ReadMember(json, "active", active, where);
  ReadMember(json, "position", transform.localPosition, where);
  ReadMember(json, "scale", transform.localScale, where);
  ReadMember(json, "rotation", transform.localEulerAngles, where);
  object.SetName(std::move(name));
  object.SetTag(std::move(tag));
  object.SetActive(active);
}

void TreeBuilder::ReadFields(const Json& entry, Component& component, GameObject* root,
                             const std::string& where) {
  auto fields = entry.find("fields");
  if (fields == entry.end() || fields->is_null()) return;
  if (!fields->is_object()) {
    Log::Error(where + ": \"fields\" is not an object");
    return;
  }
  TemplateFieldReader reader(*fields, where, root, m_Pending);
  component.VisitFields(reader);
  reader.ReportUnknownFields();
}

// Compares the exact type name and returns the first match in component order.
Component* FindByTypeName(const GameObject& object, const std::string& type) {
  for (const auto& component : object.Components()) {
    if (component->TypeName() == type) return component.get();
  }
  return nullptr;
}

void TreeBuilder::AddComponents(const Json& json, GameObject& object, TemplateContext& context,
                                const std::string& where, bool reuseExisting) {
  auto list = json.find("components");
  if (list == json.end() || list->is_null()) return;
  if (!list->is_array()) {
    Log::Error(where + ": \"components\" is not an array");
    return;
  }
  for (const Json& entry : *list) {
    // An entry that is not an object takes the end iterator, so the test below covers it together
    // with a missing "type".
    auto type = entry.is_object() ? entry.find("type") : entry.end();
    if (type == entry.end() || !type->is_string()) {
      Log::Error(where + ": a component entry has no \"type\"");
      continue;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    std::string componentWhere = where + ", component " + typeName;
    // With reuse, two entries of one type both land on the same component: the second finds the
    // one that the first changed or added. Without reuse each entry makes a new component.
    Component* component = reuseExisting ? FindByTypeName(object, typeName) : nullptr;
    if (!component) {
      std::unique_ptr<Component> made = ComponentRegistry::Instance().Create(typeName);
      if (!made) {
        Log::Error(componentWhere + ": unknown component type");
        continue;
      }
      // Fields first: the object is inactive, so attaching runs no hook yet.
      component = object.AttachComponent(std::move(made));
    }
    // The root passed on is that of the template holding this entry, not that of the object's own
    // template, which matters for overrides.
    ReadFields(entry, *component, context.root, componentWhere);
    bool enabled = component->Enabled();
    ReadMember(entry, "enabled", enabled, componentWhere);
    component->SetEnabled(enabled);
  }
}

void TreeBuilder::AddChildren(const Json& json, GameObject& object, TemplateContext& context,
                              const std::string& objectPath) {
  auto children = json.find("children");
  if (children == json.end() || children->is_null()) return;
  if (!children->is_array()) {
    Log::Error(Describe(context, objectPath) + ": \"children\" is not an array");
    return;
  }
  for (const Json& child : *children) {
    // A name of the wrong type is reported when the child is built; the path goes without.
    const auto named = child.is_object() ? child.find("name") : child.end();
    const std::string name =
        named != child.end() && named->is_string() ? named->get<std::string>() : std::string();
    // The path serves log messages only: child "Title" of "Panel" becomes "Panel/Title", and a
    // direct child of the root is just its name.
    Build(child, &object, context, objectPath.empty() ? name : objectPath + "/" + name);
  }
}

GameObject* TreeBuilder::Build(const Json& json, GameObject* parent, TemplateContext& context,
                               const std::string& objectPath) {
  if (!json.is_object()) {
    Log::Error(Describe(context, objectPath) + ": not an object, skipped");
    return nullptr;
  }
  if (json.contains("template")) return BuildNested(json, parent, context, objectPath);
  std::string where = Describe(context, objectPath);
  GameObject* object = parent->GetScene().CreateObject("GameObject", parent);
  // Must be set before AddComponents, which hands the root to every reference it queues. Children
  // find it already set and leave it.
  if (!context.root) context.root = object;
  ApplyObject(json, *object, where);
  AddComponents(json, *object, context, where, /*reuseExisting=*/false);
  AddChildren(json, *object, context, objectPath);
  return object;
}

GameObject* TreeBuilder::BuildNested(const Json& json, GameObject* parent, TemplateContext& context,
                                     const std::string& objectPath) {
  std::string where = Describe(context, objectPath);
  const Json& pathJson = json["template"];
  if (!pathJson.is_string()) {
    Log::Error(where + ": \"template\" is not a path");
    return nullptr;
  }
  // The null root makes the nested template's references relative to its own top object. The
  // outermost template has depth 0, so depths 1 to 16 are built and the 17th is refused, which
  // ends a template that nests itself.
  TemplateContext nested{pathJson.get<std::string>(), nullptr, context.depth + 1};
  if (nested.depth > kMaxNesting) {
    Log::Error(where + ": templates nested too deep at " + nested.path);
    return nullptr;
  }
  std::optional<Json> nestedJson = Resources::Shared().LoadTemplate(nested.path);
  if (!nestedJson) {
    Log::Error(where + ": nested template " + nested.path + " not found");
    return nullptr;
  }
  // The nested template may itself start with a "template" member, in which case this leads back
  // here one level deeper.
  GameObject* object = Build(*nestedJson, parent, nested, "");
  if (!object) return nullptr;
  // Applies when the outer template's top object is itself a nested template: both contexts then
  // share this object as root.
  if (!context.root) context.root = object;
  // Overrides are written in the outer template, so their references are relative to it.
  ApplyObject(json, *object, where);
  // Runs after the nested build, so plain overrides replace values already read. Override
  // references also queue behind the nested ones, and the later assign wins.
  AddComponents(json, *object, context, where, /*reuseExisting=*/true);
  AddChildren(json, *object, context, objectPath);
  return object;
}

// Works in queue order and must run while the queued root pointers are still valid, before the
// tree can become active.
void TreeBuilder::ResolveReferences() {
  for (PendingReference& reference : m_Pending) {
    GameObject* target =
        reference.path.empty() ? reference.root : reference.root->Find(reference.path);
    if (!target) {
      Log::Error(reference.where + ": no object at '" + reference.path + "'");
      continue;
    }
    reference.assign(target);
    // The object was found but the field is still empty after assign, which is how a missing
    // component shows up here.
    if (!reference.current()) {
      Log::Error(reference.where + ": '" + reference.path +
                 "' has no component of the field's type");
    }
  }
  m_Pending.clear();
}

// The root is passed down unchanged, so references deep in the tree are written relative to the
// top. Objects that came from a nested template are written out in full, without a "template"
// member.
Json WriteObject(const GameObject& object, const GameObject& root) {
  const Transform& transform = object.transform();
  Json json = {{"name", object.Name()},
               {"active", object.ActiveSelf()},
               {"tag", object.Tag()},
               {"position", WriteTemplateValue(transform.localPosition)},
               {"scale", WriteTemplateValue(transform.localScale)},
               {"rotation", WriteTemplateValue(transform.localEulerAngles)}};
  Json components = Json::array();
  for (const auto& component : object.Components()) {
    std::string type = component->TypeName();
    // Unregistered components are left out, as a template can only name types the registry knows.
    if (!ComponentRegistry::Instance().Has(type)) continue;
    Json fields = Json::object();
    TemplateFieldWriter writer(fields, root);
    component->VisitFields(writer);
    components.push_back({{"type", type}, {"enabled", component->Enabled()}, {"fields", fields}});
  }
  json["components"] = std::move(components);
  Json children = Json::array();
  for (const auto& child : object.Children()) children.push_back(WriteObject(*child, root));
  json["children"] = std::move(children);
  return json;
}

}  // namespace

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
  std::optional<Json> json = Resources::Shared().LoadTemplate(path);
  if (!json) {
    Log::Error("template " + std::string(path) + " not found");
    return nullptr;
  }
  return InstantiateJson(*json, parent, path);
}

GameObject* Templates::InstantiateJson(const Json& json, GameObject* parent,
                                       std::string_view label) {
  // A given parent decides the scene; the active scene is used only without one.
  Scene* scene = parent ? &parent->GetScene() : Scene::Active();
  if (!scene) {
    Log::Error("template " + std::string(label) + ": no scene to build in");
    return nullptr;
  }
  if (!json.is_object()) {
    Log::Error("template " + std::string(label) + ": not an object");
    return nullptr;
  }
  GameObject* staging = scene->CreateObject("(template staging)");
  // Has to come before Build: objects made below an inactive parent run no hooks while their
  // fields are half set.
  staging->SetActive(false);
  TreeBuilder builder;
  TemplateContext context{std::string(label), nullptr, 0};
  GameObject* root = builder.Build(json, staging, context, "");
  builder.ResolveReferences();
  // Moved out before staging is destroyed, which would otherwise take the tree with it. References
  // are resolved by now, so hooks that run on activation see them set.
  if (root) root->SetParent(parent);
  scene->DestroyImmediate(staging);
  return root;
}

Json Templates::Write(const GameObject& root) {
  return WriteObject(root, root);
}

}  // namespace engine
