/*
 * Converts a manifest between JSON text and a list of bundles. Parse is all or nothing: one bad
 * row, or a name already in the list, rejects the whole text, so a caller never works from a
 * partial list. Keys other than those read here are ignored.
 */
#include "engine/bundle/BundleManifest.h"

#include <algorithm>

#include "engine/bundle/BundleName.h"
#include "engine/json/Json.h"

namespace engine {
namespace {

std::optional<BundleManifest::Bundle> ParseBundle(const Json& row) {
  if (!row.is_object()) return std::nullopt;
  auto name = row.find("NAME");
  auto hash = row.find("HASH");
  if (name == row.end() || hash == row.end() || !name->is_string() || !hash->is_string()) {
    return std::nullopt;
  }
  const std::string& text = name->get_ref<const std::string&>();
  std::optional<BundleHash> parsed = BundleHash::Parse(hash->get_ref<const std::string&>());
  if (!IsPlainBundleName(text) || !parsed) return std::nullopt;
  return BundleManifest::Bundle{text, *parsed};
}

}  // namespace

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text) {
  std::optional<Json> json = ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  auto rows = json->find("BUNDLES");
  if (rows == json->end() || !rows->is_array()) return std::nullopt;
  BundleManifest manifest;
  for (const Json& row : *rows) {
    std::optional<Bundle> bundle = ParseBundle(row);
    // Find scans the rows taken so far, so the cost of parsing grows with the square of the bundle
    // count.
    if (!bundle || manifest.Find(bundle->name)) return std::nullopt;
    manifest.bundles.push_back(std::move(*bundle));
  }
  return manifest;
}

std::string BundleManifest::ToText() const {
  // Made an array from the start so that an empty manifest is written as [], which Parse accepts,
  // and not as null.
  Json rows = Json::array();
  for (const Bundle& bundle : bundles) {
    rows.push_back(Json{{"NAME", bundle.name}, {"HASH", bundle.hash.ToString()}});
  }
  return DumpJson(Json{{"BUNDLES", rows}});
}

// The pointer leads into the bundles vector and is no longer valid once that vector changes; null
// means no such name.
const BundleManifest::Bundle* BundleManifest::Find(std::string_view name) const {
  auto it = std::find_if(bundles.begin(), bundles.end(),
                         [name](const Bundle& b) { return b.name == name; });
  return it == bundles.end() ? nullptr : &*it;
}

}  // namespace engine
