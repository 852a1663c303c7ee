// The bundle archive, its manifest and the bundle list, from downloaded bytes.
#include "content/bundle/BundleJsonData.h"
#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleManifest.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The archive gets its own copy of the input, and only one that parses has its entries read.
  if (auto archive = engine::BundleArchive::Parse(std::vector<uint8_t>(data, data + size))) {
    for (const std::string& name : archive->Names()) archive->Entry(name);
  }
  // The same bytes go to both text parsers whether or not they formed an archive; the results are
  // dropped.
  engine::BundleManifest::Parse(fuzz::AsText(data, size));
  Quillmark::BundleJsonData::Parse(fuzz::AsText(data, size));
  return 0;
}
