#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bundle/BundleHash.h"
#include "engine/json/Record.h"

namespace Quillmark {

// The bundle list "BundleData.json" of one bundle version.
struct BundleJsonData {
  std::string MANIFEST_NAME;
  std::string HASH;  // the manifest bundle's hash, 32 hexadecimal digits
  std::map<std::string, double> BUNDLE_SIZE;
  double TOTAL_SIZE = 0;
  QM_RECORD(BundleJsonData, MANIFEST_NAME, HASH, BUNDLE_SIZE, TOTAL_SIZE)

  // None for text that is not JSON, a manifest name that is not a plain name, or a
  // malformed hash: the list then names nothing that can be fetched.
  static std::optional<BundleJsonData> Parse(std::string_view text);
  engine::BundleHash ManifestHash() const;
  // Bytes of a bundle; 0 when the list gives none (or no usable number).
  int64_t SizeOf(const std::string& name) const;
};

}  // namespace Quillmark
