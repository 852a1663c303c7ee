#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/tables/ItemTableData.h"
#include "data/tables/StorySeqTableData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "services/analytics/AppEventManager.h"
#include "ui/UILabel.h"

// After a death ending: continue the run for dia, for coins or for a rewarded advert, each
// restoring every life stat, or give up and reset the run. One purchase at a time.
class UIScheduleActiveRetry : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIScheduleActiveRetry)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override { SLayer::DisposeObject(); }
  // Asks whether to give up the run.
  void OnEscapeEvent() override;

  void UpdateUI();
  void OnTouchDia();
  void OnTouchCoin();
  void OnTouchFree();
  // Goes on with the schedule after a retry.
  void PlaySchedule();

 private:
  void Purchase(int32_t itemCode, int32_t price, int32_t recovery);
  // Asks for the retry; its reply reports how the player went on and continues the day.
  void SendRetry(int32_t recovery, const std::optional<QtyData>& cost,
                 Quillmark::AppEventManager::kRESURRECTION_TYPE type);

  std::array<engine::Ref<ui::UILabel>, 3> m_ArrayOfLabelInfo;
  std::array<engine::Ref<ui::UILabel>, 2> m_ArrayOfLabelPrice;
  engine::Ref<engine::GameObject> m_RootOfBtnDia;
  engine::Ref<engine::GameObject> m_RootOfBtnCoin;
  engine::Ref<ui::UILabel> m_LabelOfInfo;
  bool m_IsTouch = false;
  StorySeqTableData m_StoryData;
};
