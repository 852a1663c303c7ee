#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "story/debug/UIBaseVNDebug.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// The game's debug layer: a bar filled to the share of the episode's rows shown so far.
// The three labels are switched off for good; the game shows only the bar.
class UIDebug : public Quillmark::UIBaseVNDebug {
  QM_COMPONENT(UIDebug)

 public:
  void VisitFields(engine::FieldVisitor& v) override;

  void DisposeObject() override {}
  void Initialization() override;
  void FinishDirection() override {}
  void UpdateUI(const VNStoryData& row, int32_t highestIndex,
                std::function<void()> callback) override;
  void SetStoryData(std::vector<VNStoryData> rows) { m_ListOfStoryData = std::move(rows); }

 private:
  engine::Ref<ui::UISprite> m_SpriteOfProgress;
  engine::Ref<ui::UILabel> m_LabelOfIndex;
  engine::Ref<ui::UILabel> m_LabelOfDirectionName;
  engine::Ref<ui::UILabel> m_LabelOfSelectType;
  std::vector<VNStoryData> m_ListOfStoryData;
};
