#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/Animation.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "screens/schedule/ScheduleDayRules.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UITable.h"
#include "ui/UITexture.h"

class UIScheduleStateSlot;
class UIScheduleGradeSlot;
class UIItemSlot;

// The day-play screen: plays the three days of the running schedule, one clip a day that
// ends in success or failure, applies each day's result through the day rules and shows the
// changes on the stat bars, the coin counter and the new items. A skip resolves every day
// but the last at once.
class UIScheduleActive : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIScheduleActive)

 public:
  QM_CLASS_ENUM_VALUES(kANIMATION, int32_t, (ScheduleActiveSuccess, 0), (ScheduleActiveFail, 1))
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (UpdateSchedule, 0), (UpdateEndSchedule, 1),
                       (ResumeAnimation, 2), (PauseAnimation, 3), (HideUI, 4))

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override;
  void Notify(const Quillmark::EnumMessage& message) override;

  // Fills the screen for the running schedule; whoever opens the screen calls it.
  void UpdateUI();
  // Starts the next day.
  void UpdateSchedule();
  // Ends the schedule: the search event, the death, or the end story.
  void UpdateEndSchedule();
  void OnTouchSkip();

  // Events of the day clips.
  void UpdateUser(int32_t frame);
  void UpdateArrow();
  void EndAnimation();

  bool IsSuccess() const { return m_IsSuccess; }
  const std::string& AnimationName() const { return m_AnimationName; }
  const std::vector<UIScheduleStateSlot*>& StatSlots() const { return m_ListOfStatSlot; }

  float kFADE_TIME = 0.25f;

 private:
  void AddStatUI();
  void UpdatePicture(ui::UITexture* texture, const std::string& bundle, const std::string& name);
  void UpdateGrade();
  void UpdateDay(int32_t day);
  void HideUI();
  void UpdateEmptyReward();
  // The pay check of a day; false when the schedule has ended for lack of pay.
  bool CheckPay();
  void RollDay();
  void UpdateResult(bool isSkip);
  // The end-of-day tests; true when the schedule ends now.
  bool UpdateEvent();
  void UpdateResultEffect();
  void UpdateCoin();
  void SetAnimationSpeed(float speed);
  void SkipDays();
  ScheduleDayRules& Rules();

  engine::Ref<ui::UITexture> m_TextureOfBG;
  engine::Ref<ui::UILabel> m_LabelOfDay;
  engine::Ref<ui::UILabel> m_LabelOfTitle;
  engine::Ref<engine::Animation> m_Animation;
  engine::Ref<engine::GameObject> m_RootOfStat;
  engine::Ref<ui::UIGrid> m_GridOfStat;
  engine::Ref<ui::UIGrid> m_GridOfInven;
  engine::Ref<engine::GameObject> m_RootOfReward;
  // The hint shown in the reward frame while no new item is in it.
  engine::Ref<engine::GameObject> m_RootOfEmptyReward;
  engine::Ref<engine::GameObject> m_RootOfBtnSkip;
  engine::Ref<ui::UITexture> m_TextureOfIllust;
  engine::Ref<ui::UITexture> m_TextureOfUser;
  engine::Ref<ui::UILabel> m_LabelOfCoin;
  engine::Ref<engine::Transform> m_TransOfCoinEffect;
  engine::Ref<ui::UITable> m_TableOfGrade;
  engine::Ref<ui::UIGrid> m_GridOfGrade;
  engine::Ref<engine::GameObject> m_RootOfResult;
  engine::Ref<ui::UITexture> m_TextureOfResult;

  std::vector<UIScheduleStateSlot*> m_ListOfStatSlot;
  std::vector<UIItemSlot*> m_ListOfRewardSlot;
  std::vector<UIScheduleGradeSlot*> m_ListOfGradeSlot;

  std::optional<ScheduleDayRules> m_Rules;
  bool m_IsSuccess = false;
  std::string m_AnimationName;
  bool m_IsSkip = false;
  bool m_IsCheckResult = false;
  bool m_IsCheckEvent = false;
};
