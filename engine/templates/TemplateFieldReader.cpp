/*
 * Fills a component's members from its "fields" JSON while the component visits its fields with
 * the reader. Plain values are written at once through ReadField, while references are only
 * checked to be text and queued in a list the caller owns, because their targets may not be built
 * yet. Each lookup goes through Member, which notes the name, so ReportUnknownFields is meaningful
 * only after the visit has ended.
 */
#include "engine/templates/TemplateFieldReader.h"

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/templates/TemplateValues.h"

namespace engine {
namespace {

template <typename T>
bool ReadField(const Json& json, T& value, const std::string& where, std::string_view name) {
  if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color>) {
    return ReadTemplateValue(json, value);
  } else {
    return record_detail::ReadValue(json, value, record_detail::FieldPath{where, name});
  }
}

}  // namespace

TemplateFieldReader::TemplateFieldReader(const Json& fields, std::string where, GameObject* root,
                                         std::vector<PendingReference>& pending)
    : m_Fields(fields), m_Where(std::move(where)), m_Root(root), m_Pending(pending) {}

std::string TemplateFieldReader::Where(std::string_view name) const {
  return m_Where + ", field " + std::string(name);
}

void TemplateFieldReader::LogBadValue(std::string_view name, const Json& value) const {
  Log::Error(Where(name) + ": " + value.type_name() + " is not a value of the field's type");
}

const Json* TemplateFieldReader::Member(std::string_view name) {
  // Noted before the lookup, so a member that is null still counts as known and is not reported
  // later.
  m_Visited.emplace(name);
  auto it = m_Fields.find(name);
  if (it == m_Fields.end() || it->is_null()) return nullptr;
  return &*it;
}

template <typename T>
void TemplateFieldReader::Read(std::string_view name, T& value) {
  const Json* member = Member(name);
  if (member && !ReadField(*member, value, m_Where, name)) LogBadValue(name, *member);
}

void TemplateFieldReader::ObjectField(std::string_view name,
                                      std::function<void(GameObject*)> assign,
                                      std::function<GameObject*()> current) {
  const Json* member = Member(name);
  if (!member) return;
  if (!member->is_string()) {
    LogBadValue(name, *member);
    return;
  }
  m_Pending.push_back(
      {m_Root, Where(name), member->get<std::string>(), std::move(assign), std::move(current)});
}

void TemplateFieldReader::ObjectListField(std::string_view name, std::function<void(size_t)> resize,
                                          std::function<void(size_t, GameObject*)> assign,
                                          std::function<std::vector<GameObject*>()> current) {
  const Json* member = Member(name);
  if (!member) return;
  if (!member->is_array()) {
    LogBadValue(name, *member);
    return;
  }
  // Sized before any element is queued, so slot i exists when its assign runs. For ["A", 3, "B"]
  // the list gets three slots, 0 and 2 are queued, and slot 1 stays as resize left it.
  resize(member->size());
  for (size_t i = 0; i < member->size(); ++i) {
    const Json& path = (*member)[i];
    std::string where = Where(name) + "[" + std::to_string(i) + "]";
    if (!path.is_string()) {
      Log::Error(where + ": " + path.type_name() + " is not a path");
      continue;
    }
    // The lambdas copy the callbacks and the index because they run after this function has
    // returned.
    m_Pending.push_back({m_Root, std::move(where), path.get<std::string>(),
                         [assign, i](GameObject* target) { assign(i, target); },
                         [current, i]() { return current()[i]; }});
  }
}

void TemplateFieldReader::ReportUnknownFields() const {
  for (const auto& item : m_Fields.items()) {
    if (!m_Visited.count(item.key()))
      Log::Error(Where(item.key()) + ": the component has no such field");
  }
}

}  // namespace engine
