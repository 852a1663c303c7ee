#pragma once

#include <cstdint>
#include <vector>

namespace ui {
class UIGrid;
}
class UIScheduleGradeSlot;

// Fills `grid` with `grade` filled stars, then empty ones up to the full grade, from the
// star pool; a grade of 0 shows none. The plan screen's rows and the day-play screen
// share it.
void FillGradeStars(int32_t grade, ui::UIGrid* grid, std::vector<UIScheduleGradeSlot*>& stars);
