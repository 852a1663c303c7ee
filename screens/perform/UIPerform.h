#pragma once

#include <string>
#include <vector>

#include "data/tables/PerformData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"
#include "ui/UIScrollView.h"

class UIPerformSlot;
class UIPerformTabSlot;

// The goals screen: one row per goal chain of the daily or the total tab, each claimable
// once its progress is full.
class UIPerform : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIPerform)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override;
  void OnEscapeEvent() override;

  PerformData::kTAB_TYPE TabType() const { return m_TabType; }
  // Shows the chains of a tab; nothing when it is shown already.
  void UpdateUI(PerformData::kTAB_TYPE tabType);
  void DeactiveTab();

  std::string kACTIVE_BTN_IMAGE_NAME = "bt_10";
  std::string kDEACTIVE_BTN_IMAGE_NAME = "bt_12";

 private:
  engine::Ref<ui::UIGrid> m_GridOfTab;
  engine::Ref<ui::UIGrid> m_GridOfPerform;
  engine::Ref<ui::UIScrollView> m_ScrollView;
  PerformData::kTAB_TYPE m_TabType = PerformData::kTAB_TYPE::None;
  std::vector<UIPerformSlot*> m_ListOfPerformSlot;
  std::vector<UIPerformTabSlot*> m_ListOfPerformTabSlot;
};
