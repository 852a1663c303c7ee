/*
 * Compares the direction codes that episode files use with the codes the enumerations define, and
 * reports the differences as text. CollectDirectionUses reads a folder of JSON episodes into a map
 * of codes per layer, along with the files and rows it could not use. DirectionCoverageFaults then
 * checks that map in both directions against KnownDirectionCodes. One table ties each layer to its
 * row member and drives both passes, so a layer left out of it would be neither read nor checked.
 */
#include "tests/story/DirectionCoverage.h"

#include <fstream>
#include <sstream>

#include "engine/json/Json.h"
#include "engine/util/Enum.h"
#include "story/background/UIBackground.h"
#include "story/character/UICharacterSlot.h"
#include "story/effect/UIScreenEffect.h"
#include "story/illust/UIIllust.h"
#include "story/records/VNBackgroundData.h"
#include "story/records/VNCharacterData.h"
#include "story/records/VNIllustData.h"
#include "story/records/VNScreenData.h"

namespace storytest {
namespace {

// Runs the lambda once per enumeration through a fold over the comma operator. The set merges the
// results, so a value defined by two enumerations appears once.
template <typename... Enums>
std::set<int32_t> CodesOf() {
  std::set<int32_t> codes;
  (
      [&] {
        for (Enums value : engine::EnumValues<Enums>()) codes.insert(static_cast<int32_t>(value));
      }(),
      ...);
  return codes;
}

// The row member of each layer: a list of characters, one record of the others.
constexpr std::pair<DirectionLayer, const char*> kROW_MEMBERS[] = {
    {DirectionLayer::Background, "BG"},
    {DirectionLayer::ScreenEffect, "SCREEN_EFFECT"},
    {DirectionLayer::Character, "CHARACTER"},
    {DirectionLayer::Illust, "ILLUST"},
};

// A record whose EFFECT is missing or not an integer counts as a use of code 0, while a record
// that is not an object, such as null, counts as nothing. emplace leaves an existing entry alone,
// so the first use is the one remembered.
void Note(DirectionUses& uses, DirectionLayer layer, const engine::Json& record,
          const DirectionUse& where) {
  if (!record.is_object()) return;
  const auto effect = record.find("EFFECT");
  const int32_t code =
      effect != record.end() && effect->is_number_integer() ? effect->get<int32_t>() : 0;
  uses.codes[layer].emplace(code, where);
}

}  // namespace

// These names become part of the fault lines, which the tests compare word for word.
const char* DirectionLayerName(DirectionLayer layer) {
  switch (layer) {
    case DirectionLayer::Background:
      return "background";
    case DirectionLayer::ScreenEffect:
      return "screen effect";
    case DirectionLayer::Character:
      return "character";
    case DirectionLayer::Illust:
      return "illustration";
  }
  return "";
}

std::set<int32_t> KnownDirectionCodes(DirectionLayer layer) {
  switch (layer) {
    case DirectionLayer::Background:
      return CodesOf<VNBackgroundData::kEFFECT, UIBackground::kEFFECT>();
    case DirectionLayer::ScreenEffect:
      return CodesOf<VNScreenData::kEFFECT, UIScreenEffect::kEFFECT>();
    case DirectionLayer::Character:
      return CodesOf<VNCharacterData::kEFFECT, UICharacterSlot::kEFFECT>();
    case DirectionLayer::Illust:
      return CodesOf<VNIllustData::kEFFECT, UIIllust::kEFFECT>();
  }
  return {};
}

DirectionUses CollectDirectionUses(const std::filesystem::path& episodeFolder) {
  DirectionUses uses;
  // Directory iteration has no fixed order. Sorting the paths first makes "first used" mean the
  // same episode on every run.
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(episodeFolder)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  for (const auto& file : files) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<engine::Json> rows = engine::ParseJson(text.str());
    const std::string episode = file.filename().string();
    if (!rows || !rows->is_array()) {
      uses.unreadable.push_back(episode);
      continue;
    }
    for (const engine::Json& row : *rows) {
      if (!row.is_object()) continue;
      // A row without INDEX is reported as row 0.
      const DirectionUse where{episode, row.value("INDEX", 0)};
      for (const auto& [layer, member] : kROW_MEMBERS) {
        const auto records = row.find(member);
        if (records == row.end()) continue;
        // The script file holds one illustration object per row; a list is not read.
        if (layer == DirectionLayer::Illust && !records->is_object()) {
          uses.misshapen.push_back(episode + ", row " + std::to_string(where.row) +
                                   ": ILLUST is not one object");
          continue;
        }
        if (!records->is_array()) {
          Note(uses, layer, *records, where);
          continue;
        }
        for (const engine::Json& record : *records) Note(uses, layer, record, where);
      }
    }
  }
  return uses;
}

std::vector<std::string> DirectionCoverageFaults(const DirectionUses& uses) {
  std::vector<std::string> faults;
  for (const std::string& episode : uses.unreadable) {
    faults.push_back(episode + ": not a list of story rows");
  }
  faults.insert(faults.end(), uses.misshapen.begin(), uses.misshapen.end());
  for (const auto& [layer, member] : kROW_MEMBERS) {
    const std::set<int32_t> known = KnownDirectionCodes(layer);
    const auto used = uses.codes.find(layer);
    // Stands in for a layer that no row uses, so that all its known codes are reported as unused.
    // It is declared outside the expression because codes refers to it.
    const std::map<int32_t, DirectionUse> none;
    const auto& codes = used != uses.codes.end() ? used->second : none;
    // With known codes 0 and 1 and used codes 0 and 99, this loop reports 99 as unknown and the
    // next one reports 1 as unused.
    for (const auto& [code, where] : codes) {
      if (known.contains(code)) continue;
      faults.push_back(std::string(DirectionLayerName(layer)) + " direction " +
                       std::to_string(code) + " is unknown (" + where.episode + ", row " +
                       std::to_string(where.row) + ")");
    }
    for (int32_t code : known) {
      if (codes.contains(code)) continue;
      faults.push_back(std::string(DirectionLayerName(layer)) + " direction " +
                       std::to_string(code) + " is used by no episode");
    }
  }
  return faults;
}

}  // namespace storytest
