/*
 * Looks up character positions by code and passes the table through a field visitor as two flat
 * lists.
 */
#include "story/records/VNCharacterPosition.h"

#include <string>

std::optional<engine::Vec2> FindCharacterPosition(const std::vector<VNCharacterPosition>& table,
                                                  int32_t code) {
  // The first entry wins when a code appears twice.
  for (const VNCharacterPosition& entry : table) {
    if (entry.CODE == code) return entry.POS;
  }
  return std::nullopt;
}

void VisitCharacterPositions(engine::FieldVisitor& v, std::string_view name,
                             std::vector<VNCharacterPosition>& table) {
  std::vector<int32_t> codes;
  std::vector<float> positions;
  for (const VNCharacterPosition& entry : table) {
    codes.push_back(entry.CODE);
    positions.push_back(entry.POS.x);
    positions.push_back(entry.POS.y);
  }
  const std::string prefix(name);
  v.Field(prefix + ".CODE", codes);
  v.Field(prefix + ".POS", positions);
  table.clear();
  // Codes {3, 7} with positions {1, 2, 5, 6} put 7 at (5, 6); a code lacking a full pair is
  // dropped.
  for (size_t i = 0; i < codes.size() && 2 * i + 1 < positions.size(); ++i) {
    table.push_back({codes[i], {positions[2 * i], positions[2 * i + 1]}});
  }
}
