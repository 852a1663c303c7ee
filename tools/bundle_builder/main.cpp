// bundle_builder --source assets/Bundles --out <content folder> --version <n>
//                [--setting assets/Resources/AssetBundleSetting.json]
// Builds the bundles of one bundle version into <content folder>/AOS/<n>/.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "framework/resources/AssetBundleSetting.h"
#include "tools/bundle_builder/BundleBuilder.h"

namespace {

// Takes arguments as "--key value" pairs. Together with the program name, complete pairs make argc
// odd: three pairs give 7, and a key left without its value makes it even and fails. A repeated
// key keeps its last value, and unknown keys are accepted.
bool ParseArguments(int argc, char** argv, std::map<std::string, std::string>& values) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i];
    if (!key.starts_with("--")) return false;
    values[key.substr(2)] = argv[i + 1];
  }
  return argc % 2 == 1 && values.contains("source") && values.contains("out") &&
         values.contains("version");
}

// The entry prefix the game's resource loading puts before every bundle path.
bool ReadEntryPrefix(const std::string& settingFile, std::string& prefix) {
  // Without a setting file, the prefix is the one a default-constructed setting carries.
  Quillmark::AssetBundleSetting setting;
  if (!settingFile.empty()) {
    std::ifstream in(settingFile);
    std::optional<engine::Json> json =
        engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
    if (!in || !json) return false;
    setting = Quillmark::AssetBundleSetting::FromJson(*json);
  }
  prefix = setting.m_BundleResourcePath;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> values;
  if (!ParseArguments(argc, argv, values)) {
    std::fprintf(stderr,
                 "usage: bundle_builder --source DIR --out DIR --version N [--setting FILE]\n");
    return 2;
  }
  // The version starts at 0 as a placeholder until from_chars fills it in below.
  tools::BuildOptions options{values["source"], values["out"], 0, {}};
  const std::string& version = values["version"];
  auto [end, error] =
      std::from_chars(version.data(), version.data() + version.size(), options.bundleVersion);
  // Both tests are needed: "12a" parses as 12 without an error but stops before the "a", while a
  // number too large for the type sets the error. "-1" passes here and is refused by BuildBundles.
  if (error != std::errc() || end != version.data() + version.size()) {
    std::fprintf(stderr, "bundle_builder: the version must be a number\n");
    return 2;
  }
  // When --setting was not given, the lookup yields an empty string, which ReadEntryPrefix takes
  // as "no file".
  if (!ReadEntryPrefix(values["setting"], options.entryPrefix)) {
    std::fprintf(stderr, "bundle_builder: cannot read %s\n", values["setting"].c_str());
    return 1;
  }
  tools::BuildResult result = tools::BuildBundles(options);
  if (!result.ok) {
    std::fprintf(stderr, "bundle_builder: %s\n", result.error.c_str());
    return 1;
  }
  std::printf("bundle_builder: version %d, manifest %s, %zu bundles\n", options.bundleVersion,
              result.manifestName.c_str(), result.hashes.size());
  return 0;
}
