/*
 * Turns the bundle list's JSON text into a record, refusing it when its manifest name or hash
 * could not be used, and answers hash and size queries from that record.
 */
#include "content/bundle/BundleJsonData.h"

#include <cmath>

#include "engine/bundle/BundleName.h"
#include "engine/core/Log.h"

namespace Quillmark {

std::optional<BundleJsonData> BundleJsonData::Parse(std::string_view text) {
  std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !json->is_object()) {
    engine::Log::Error("BundleData.json: not a JSON object");
    return std::nullopt;
  }
  BundleJsonData data = FromJson(*json);
  if (!engine::IsPlainBundleName(data.MANIFEST_NAME)) {
    engine::Log::Error("BundleData.json: MANIFEST_NAME is not a plain file name");
    return std::nullopt;
  }
  if (!engine::BundleHash::Parse(data.HASH)) {
    engine::Log::Error("BundleData.json: HASH is not 32 hexadecimal digits");
    return std::nullopt;
  }
  return data;
}

engine::BundleHash BundleJsonData::ManifestHash() const {
  // The fallback serves a record that did not come through Parse, such as the default one with its
  // empty HASH.
  return engine::BundleHash::Parse(HASH).value_or(engine::BundleHash{});
}

int64_t BundleJsonData::SizeOf(const std::string& name) const {
  auto it = BUNDLE_SIZE.find(name);
  if (it == BUNDLE_SIZE.end()) return 0;
  constexpr double kLimit = 9.0e18;  // within int64_t
  const double size = std::trunc(it->second);
  // NaN passes both comparisons, so isfinite has to catch it before the cast, which is undefined
  // outside int64_t; 1536.9 gives 1536 and -1 gives 0.
  if (!std::isfinite(size) || size < 0 || size > kLimit) return 0;
  return static_cast<int64_t>(size);
}

}  // namespace Quillmark
