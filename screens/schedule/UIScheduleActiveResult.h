#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/media/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UIScrollView.h"

class UIBagStatBarSlot;
class UIItemSlot;

// The results of a finished plan: the stats it touched, the items and coins it earned, and
// the plan ad bonus that pays the coins a second time.
class UIScheduleActiveResult : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIScheduleActiveResult)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override;
  void OnEscapeEvent() override;

  void UpdateUI();
  // One advert at a time.
  void OnTouchBtnAd();

 private:
  void UpdateStats();
  void UpdateItems();
  void OnAdvertRewarded();
  engine::Task CloseAfterEffect();

  engine::Ref<ui::UIGrid> m_GridOfStat;
  engine::Ref<ui::UIScrollView> m_ScrollViewOfStat;
  engine::Ref<ui::UIGrid> m_GridOfItem;
  engine::Ref<ui::UIScrollView> m_ScrollViewOfItem;
  engine::Ref<engine::GameObject> m_RootOfEmptyItem;
  engine::Ref<ui::UILabel> m_LabelOfCoin;
  engine::Ref<engine::GameObject> m_RootOfBtnAd;
  engine::Ref<ui::UIGrid> m_GridOfBtn;
  engine::Ref<engine::ParticleSystem> m_Particle;
  bool m_IsTouchBtnAd = false;
  std::vector<UIBagStatBarSlot*> m_ListOfScheduleStateSlot;
  std::vector<UIItemSlot*> m_ListOfItemSlot;
};
