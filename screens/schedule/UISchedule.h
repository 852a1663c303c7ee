/*
 * Declares a screen that is driven by name: VisitFields binds its widgets and InvokeMethod passes
 * on its touches. The current tab and the picks are separate state, so a tab change leaves the
 * plan alone. The private vectors hold what is on display and what will be sent.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UIScrollView.h"
#include "ui/UISprite.h"

class UIScheduleSlot;
class UIScheduleActiveSlot;

// The plan screen: three schedules picked from four tabs fill the nine day slots, three
// at a time; with the third pick Play sends the plan and hands over to the schedule rules.
class UISchedule : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UISchedule)

 public:
  // The value itself is the key for the table lookup of a tab, while the tab arrays use the value
  // minus 1.
  QM_CLASS_ENUM_VALUES(kTAB, int32_t, (Production, 1), (Survival, 2), (Search, 3), (Rest, 4))

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void OnEscapeEvent() override;

  void OnTouchTab(kTAB tab);
  void OnTouchPlaySchedule();
  void UpdateScheduleActiveUI(kTAB tab);
  void UpdateAddSchedule(int32_t index);
  void UpdateRemoveSchedule();

  // In the order of picking, which is also the order sent with Play.
  const std::vector<int32_t>& ScheduleIndices() const { return m_ListOfScheduleIndex; }
  kTAB Tab() const { return m_Tab; }

  // Set through VisitFields, so the value can differ per screen despite the constant-style name.
  std::string kACTIVE_TAB_IMAGE_NAME;
  std::string kDEACTIVE_TAB_IMAGE_NAME;
  engine::Color kACTIVE_TAB_COLOR{1, 1, 1, 1};
  engine::Color kACTIVE_TAB_EFFECT_COLOR{0, 0, 0, 1};
  engine::Color kDEACTIVE_TAB_COLOR{1, 1, 1, 1};
  engine::Color kDEACTIVE_TAB_EFFECT_COLOR{0, 0, 0, 1};

 private:
  void UpdateTab(kTAB tab);
  void StyleTab(kTAB tab, bool isActive);
  void UpdateDesc(bool isActive);
  void DisposeScheduleSlots();

  engine::Ref<ui::UIGrid> m_GridOfSchedule;
  engine::Ref<ui::UIGrid> m_GridOfScheduleActive;
  engine::Ref<ui::UIScrollView> m_ScrollViewOfScheduleActive;
  std::array<engine::Ref<ui::UISprite>, 4> m_ArrayOfTabBG;
  std::array<engine::Ref<ui::UILabel>, 4> m_ArrayOfTabLabel;
  engine::Ref<engine::GameObject> m_RootOfBtnPlay;
  engine::Ref<ui::UILabel> m_LabelOfDate;
  engine::Ref<engine::GameObject> m_RootOfDesc;
  engine::Ref<ui::UILabel> m_LabelOfDesc;
  engine::Ref<engine::GameObject> m_RootOfEmptyDesc;
  engine::Ref<ui::UILabel> m_LabelOfEmptyDesc;

  std::vector<int32_t> m_ListOfScheduleIndex;
  kTAB m_Tab = kTAB::Production;
  // In day order: elements 0 to 2 belong to the first pick, 3 to 5 to the second.
  std::vector<UIScheduleSlot*> m_ListOfScheduleSlot;
  // Holds the choices of the current tab only and is rebuilt on a tab change.
  std::vector<UIScheduleActiveSlot*> m_ListOfScheduleActiveSlot;
  // Kept equal to the size of m_ListOfScheduleIndex.
  int32_t m_ScheduleActiveCount = 0;
  // True from the play request on, when an escape no longer takes back picks.
  bool m_IsPlaySchedule = false;
};
