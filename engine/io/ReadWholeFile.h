#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The whole content of a file in one read of its size; none when it cannot be opened or
// read. Logs nothing, so worker threads may call it.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path);
std::optional<std::string> ReadWholeTextFile(const std::filesystem::path& path);

}  // namespace engine
