#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace storytest {

// The story layers whose rows carry a direction code (EFFECT).
enum class DirectionLayer { Background, ScreenEffect, Character, Illust };

const char* DirectionLayerName(DirectionLayer layer);

// Every code the framework's and the game's enumerations define for the layer.
std::set<int32_t> KnownDirectionCodes(DirectionLayer layer);

struct DirectionUse {
  std::string episode;  // file name
  int32_t row = 0;      // INDEX
};

// Codes each layer's rows use across every episode (*.json) of a folder, where first used.
struct DirectionUses {
  std::map<DirectionLayer, std::map<int32_t, DirectionUse>> codes;
  std::vector<std::string> unreadable;  // episodes that are not a JSON list of rows
  std::vector<std::string> misshapen;   // rows whose illustration is not one object
};

DirectionUses CollectDirectionUses(const std::filesystem::path& episodeFolder);

// One line per fault: a code no enumeration knows (with where it is used) or a known code
// no episode uses. Empty when the episodes use exactly the known codes of every layer.
std::vector<std::string> DirectionCoverageFaults(const DirectionUses& uses);

}  // namespace storytest
