/*
 * Rebuilds a row of grade stars from pooled slots, disposing of the previous ones first so that a
 * grade of 0 clears the row.
 */
#include "screens/schedule/ScheduleGrades.h"

#include "app/Constants.h"
#include "data/tables/TableManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "screens/schedule/UIScheduleGradeSlot.h"
#include "ui/UIGrid.h"

void FillGradeStars(int32_t grade, ui::UIGrid* grid, std::vector<UIScheduleGradeSlot*>& stars) {
  Quillmark::GameManager::DisposeObjectList(stars);
  if (grade == 0 || !grid) return;
  const int32_t full = TableManager::Instance()->GetValueData(Constants::kVALUE_SCHEDULE_GRADE_MAX);
  // Grade 2 with a full grade of 5 gives five stars, two of them filled; a grade above the full
  // one widens the row instead of being cut.
  for (int32_t i = 0; i < std::max(grade, full); ++i) {
    UIScheduleGradeSlot* star =
        Quillmark::PoolManager::Instance()->Pop<UIScheduleGradeSlot>(&grid->transform());
    if (!star) return;
    star->UpdateUI(i, i < grade);
    stars.push_back(star);
  }
  grid->Reposition();
}
