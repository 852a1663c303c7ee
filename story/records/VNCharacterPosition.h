#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/templates/Fields.h"

// One entry of a character slot's position tables: a position per character or stage code.
struct VNCharacterPosition {
  int32_t CODE = 0;
  engine::Vec2 POS;
};

// The POS of the first entry whose CODE matches; none when no entry does.
std::optional<engine::Vec2> FindCharacterPosition(const std::vector<VNCharacterPosition>& table,
                                                  int32_t code);

// Templates carry a table as two lists: "<name>.CODE" and "<name>.POS" (x, y pairs).
void VisitCharacterPositions(engine::FieldVisitor& v, std::string_view name,
                             std::vector<VNCharacterPosition>& table);
