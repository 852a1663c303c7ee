#pragma once

// The call every maker tool takes: `<tool> <description.json> [<output root>]`.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "engine/json/Json.h"

// Reads and parses the description named by the call with `parse(json, error)`. A wrong
// call prints the usage and sets `status` to 2; a description that cannot be read or
// parsed prints why and sets it to 1. Either way the result is empty.
template <typename Parse>
auto ReadMakerDescription(const char* tool, int argc, char** argv, Parse parse, int& status)
    -> decltype(parse(std::declval<const engine::Json&>(), std::declval<std::string&>())) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <description.json> [<output root>]\n", tool);
    status = 2;
    return {};
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const engine::Json json = engine::Json::parse(text.str(), nullptr, false);
  std::string error;
  auto description = in ? parse(json, error) : decltype(parse(json, error)){};
  if (!description) {
    std::fprintf(stderr, "%s: %s: %s\n", tool, argv[1], in ? error.c_str() : "cannot read");
    status = 1;
  }
  return description;
}

// The output root the call names, or the description's own.
inline std::filesystem::path MakerOutputRoot(int argc, char** argv,
                                             const std::filesystem::path& descriptionRoot) {
  return argc == 3 ? std::filesystem::path(argv[2]) : descriptionRoot;
}
