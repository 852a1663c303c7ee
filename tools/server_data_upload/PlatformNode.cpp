/*
 * Turns a hand-edited platform node into the fixed form that is uploaded, and checks its version
 * numbers. BuildPlatformNode copies just the members it knows and fills in defaults for missing or
 * mistyped numbers and states, so later steps can rely on them being there. CheckValidVersion is
 * meant for the built node and reports a problem as text without changing anything.
 */
#include "tools/server_data_upload/PlatformNode.h"

#include <algorithm>
#include <array>

namespace tools {
namespace {

constexpr std::array<const char*, 3> kARRAY_STATE = {"Release", "Review", "Test"};

// A missing member, a string such as "12" and a fraction such as 1.5 all give 0.
int IntegerMember(const engine::Json& node, const char* name) {
  const auto found = node.find(name);
  return found != node.end() && found->is_number_integer() ? found->get<int>() : 0;
}

// The comparison is exact, so "review" in lower case falls back to "Release" as well.
std::string StateName(const engine::Json& entry) {
  const auto found = entry.find("STATE");
  if (found != entry.end() && found->is_string()) {
    const std::string state = found->get<std::string>();
    if (std::find(kARRAY_STATE.begin(), kARRAY_STATE.end(), state) != kARRAY_STATE.end())
      return state;
  }
  return kARRAY_STATE[0];
}

bool HasVersionCode(const engine::Json& versions, int code) {
  for (const auto& [name, entry] : versions.items())
    if (IntegerMember(entry, "VERSION_CODE") == code) return true;
  return false;
}

}  // namespace

engine::Json BuildPlatformNode(const engine::Json& edited) {
  engine::Json node = engine::Json::object();
  // These values are constant: a CHECK_SERVER in the edited node is ignored.
  node["CHECK_SERVER"] = {{"EDDT", 0}, {"FORMAT", "yy-dd HH:MM"}, {"STDT", 0}, {"TYPE", 0}};
  node["ESSENTIAL_VERSION"] = IntegerMember(edited, "ESSENTIAL_VERSION");
  node["REVIEW_VERSION"] = IntegerMember(edited, "REVIEW_VERSION");
  node["URL"] = edited.value("URL", std::string());
  engine::Json versions = engine::Json::object();
  // Without a VERSION object the list stays empty, and CheckValidVersion then reports the
  // essential version as missing.
  if (const auto found = edited.find("VERSION"); found != edited.end() && found->is_object()) {
    for (const auto& [name, entry] : found->items()) {
      versions[name] = {{"BUNDLE_VERSION", IntegerMember(entry, "BUNDLE_VERSION")},
                        {"SERVER_VERSION", IntegerMember(entry, "SERVER_VERSION")},
                        {"STATE", StateName(entry)},
                        {"VERSION_CODE", IntegerMember(entry, "VERSION_CODE")}};
    }
  }
  node["VERSION"] = std::move(versions);
  return node;
}

// Stops at the first problem, so the review version is looked at only once the essential one has
// been found.
std::string CheckValidVersion(const std::string& platform, const engine::Json& node) {
  const engine::Json versions = node.value("VERSION", engine::Json::object());
  const int essential = IntegerMember(node, "ESSENTIAL_VERSION");
  const int review = IntegerMember(node, "REVIEW_VERSION");
  if (!HasVersionCode(versions, essential))
    return platform + ": no version entry has the essential version " + std::to_string(essential);
  if (!HasVersionCode(versions, review))
    return platform + ": no version entry has the review version " + std::to_string(review);
  return {};
}

}  // namespace tools
