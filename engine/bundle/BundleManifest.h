#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/BundleHash.h"

namespace engine {

// The manifest asset of a manifest bundle: every bundle of a version with its hash, in
// the builder's order. Stored as JSON under kEntryName:
//   {"BUNDLES": [{"NAME": "atlas", "HASH": "<32 hex digits>"}, ...]}
struct BundleManifest {
  static constexpr std::string_view kEntryName = "AssetBundleManifest";

  struct Bundle {
    std::string name;
    BundleHash hash;
  };
  std::vector<Bundle> bundles;

  // None unless every name is a plain bundle name, given once, with a well-formed hash.
  static std::optional<BundleManifest> Parse(std::string_view text);
  std::string ToText() const;
  const Bundle* Find(std::string_view name) const;
};

}  // namespace engine
