/*
 * Loads a file into a string or a byte vector through one shared template, sized before reading.
 */
#include "engine/io/ReadWholeFile.h"

#include <fstream>

namespace engine {
namespace {

template <typename Container>
std::optional<Container> ReadAs(const std::filesystem::path& path) {
  // Opening at the end lets tellg give the size at once.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  Container content(static_cast<size_t>(size), typename Container::value_type{});
  in.seekg(0);
  // An empty file skips the read and gives empty content, not none. If the file shrank since it
  // was measured, the read comes up short and the answer is none.
  if (size > 0 && !in.read(reinterpret_cast<char*>(content.data()), size)) return std::nullopt;
  return content;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
  return ReadAs<std::vector<uint8_t>>(path);
}

std::optional<std::string> ReadWholeTextFile(const std::filesystem::path& path) {
  return ReadAs<std::string>(path);
}

}  // namespace engine
