#include "server/MergePatch.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace server {
namespace {

using Members = Json::object_t;

// Merges an object patch into an object in time linear in both sizes: the ordered object's own
// lookups are linear, which made a large patch on a large section quadratic.
void MergeObjects(Members& target, const Members& patch) {
  std::unordered_map<std::string_view, std::size_t> index;
  index.reserve(target.size());
  for (std::size_t i = 0; i < target.size(); ++i) index.emplace(target.Container::at(i).first, i);
  std::vector<bool> removed(target.size(), false);
  std::vector<std::pair<std::string, Json>> added;
  for (const auto& [key, value] : patch) {
    const auto found = index.find(key);
    if (found != index.end()) {
      if (value.is_null()) {
        removed[found->second] = true;
      } else {
        ApplyMergePatch(target.Container::at(found->second).second, value);
      }
    } else if (!value.is_null()) {
      Json fresh;
      ApplyMergePatch(fresh, value);
      added.emplace_back(key, std::move(fresh));
    }
  }
  Members merged;
  merged.Container::reserve(target.size() + added.size());
  for (std::size_t i = 0; i < target.size(); ++i) {
    auto& member = target.Container::at(i);
    if (!removed[i]) merged.Container::emplace_back(member.first, std::move(member.second));
  }
  for (auto& [key, value] : added) merged.Container::emplace_back(std::move(key), std::move(value));
  target = std::move(merged);
}

}  // namespace

void ApplyMergePatch(Json& target, const Json& patch) {
  if (!patch.is_object()) {
    target = patch;
    return;
  }
  if (!target.is_object()) target = Json::object();
  MergeObjects(target.get_ref<Members&>(), patch.get_ref<const Members&>());
}

}  // namespace server
