#pragma once

#include <string>

#include "engine/json/Json.h"

namespace tools {

// The platform node as the game reads it, members in order: "CHECK_SERVER" (the gate closed),
// "ESSENTIAL_VERSION", "REVIEW_VERSION", "URL", "VERSION" with each entry's state as one of
// "Release", "Review", "Test" (anything else reads as "Release").
engine::Json BuildPlatformNode(const engine::Json& edited);

// Empty when the version list holds an entry whose VERSION_CODE is the essential version and
// one whose VERSION_CODE is the review version; otherwise what is missing.
std::string CheckValidVersion(const std::string& platform, const engine::Json& node);

}  // namespace tools
