#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/ItemTableData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"
#include "ui/UITable.h"

class UIItemStatSlot;

// The item detail panel the shop and the bag place inside themselves: the selected item's
// icon, name, description, type and life-stat rows, or a hint while nothing is selected.
class UIItemInfo : public Quillmark::SLayer {
  QM_COMPONENT(UIItemInfo)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (Refresh, 0))

  void VisitFields(engine::FieldVisitor& v) override;
  void Initialization() override;
  void DisposeObject() override;
  void Notify(const Quillmark::EnumMessage& message) override;

  void UpdateUI(int32_t itemCode);
  ItemTableData::kTYPE Type() const { return m_Type; }

 private:
  void Refresh();

  engine::Ref<engine::GameObject> m_RootOfItem;
  engine::Ref<ui::UILabel> m_LabelOfEmptyItem;
  engine::Ref<ui::UISprite> m_SpriteOfItem;
  engine::Ref<ui::UILabel> m_LabelOfItemTitle;
  engine::Ref<ui::UILabel> m_LabelOfItemDesc;
  engine::Ref<ui::UILabel> m_LabelOfItemType;
  engine::Ref<ui::UITable> m_TableOfInfo;
  engine::Ref<ui::UILabel> m_LabelOfInfo;
  engine::Ref<ui::UIGrid> m_GridOfStat;
  engine::Ref<engine::GameObject> m_RootOfStat;
  std::vector<UIItemStatSlot*> m_ListOfItemStatSlot;
  ItemTableData::kTYPE m_Type{};
};
