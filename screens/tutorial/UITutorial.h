#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/tables/TutorialData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIButton.h"

namespace ui {
class BoxCollider;
class UICamera;
class UILabel;
class UITexture;
}  // namespace ui

// The tutorial overlay: plays the steps of one tutorial (line, toast, picture, arrow) and
// lifts the one real button of the screen underneath that a step points at above its
// dim, so that the player presses exactly that button.
class UITutorial : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UITutorial)

 public:
  static constexpr int32_t kTEXT_PRESS_TARGET = 1570;

  void VisitFields(engine::FieldVisitor& visitor) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override;

  void UpdateUI(TutorialData::kTYPE type);
  void UpdateTutorial();
  void OnTouchScreen();
  void OnTouchTarget();
  // The button object under the design position (centred), seen by any of the cameras.
  engine::GameObject* GetTargetObject(engine::Vec2 designPosition);

  int32_t Index() const { return m_Index; }
  TutorialData::kTYPE Type() const { return m_Type; }
  engine::GameObject* TargetObject() const { return m_TargetObject.Get(); }
  const TutorialData* GetCurrentTutorial() const;

 private:
  void UpdateScript(const TutorialData& step);
  void UpdateImage(const TutorialData& step);
  void UpdateArrow(const TutorialData& step);
  void UpdateTarget(const TutorialData& step);
  void UpdateTargetButton(engine::GameObject& object, bool isDispose);
  void DisposeTargetObject();
  void FinishTutorial(const std::vector<QtyData>& rewards, bool isMailReward,
                      std::function<void()> action);
  void RunTargetActions();
  void NextStep();

  engine::Ref<engine::GameObject> m_RootOfScript;
  engine::Ref<ui::UILabel> m_LabelOfName;
  engine::Ref<ui::UILabel> m_LabelOfScript;
  engine::Ref<engine::GameObject> m_RootOfImage;
  engine::Ref<ui::UITexture> m_TextureOfImage;
  engine::Ref<engine::GameObject> m_RootOfArrow;
  engine::Ref<ui::BoxCollider> m_ColliderOfScreen;
  engine::Ref<engine::GameObject> m_TransOfTarget;
  engine::Ref<engine::GameObject> m_RootOfTargetButton;
  engine::Ref<ui::BoxCollider> m_ColliderOfTargetButton;

  std::map<std::string, engine::Ref<ui::UICamera>> m_DicOfCamera;
  TutorialData::kTYPE m_Type = TutorialData::kTYPE::None;
  std::vector<const TutorialData*> m_ListOfTutorialData;
  int32_t m_Index = 0;
  engine::Ref<engine::GameObject> m_TargetObject;
  engine::Ref<engine::GameObject> m_TransOfParentSelectObject;
  std::vector<ui::UIButton::Handler> m_TargetOnClick;
};
