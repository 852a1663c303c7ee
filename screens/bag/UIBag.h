/*
 * Declares the bag as a layer that is driven in three ways: through the lifecycle overrides,
 * through method names in InvokeMethod and through kNOTIFY messages in Notify. These paths share
 * the selection and the two slot lists. Initialization has to run before the rest, since it
 * creates the pools from which the slots are taken.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/ItemTableData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UIScrollView.h"
#include "ui/UISprite.h"

class UIBagStatBarSlot;
class UIItemSlot;

// The bag: owned necessities and tools, the equipped tool and the four life-stat bars.
// Using a necessity spends one and raises its life stats; using a tool equips it.
class UIBag : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIBag)

 public:
  // The messages that Notify understands; a new value needs a line there to have an effect.
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (DeactiveSelect, 0), (UpdateResult, 1), (UpdateUI, 2))

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override;
  void OnEscapeEvent() override;
  void Notify(const Quillmark::EnumMessage& message) override;

  void UpdateUI();
  void DeactiveSelect();
  void ActiveSlot(int32_t itemCode);
  void OnTouchUse();
  void UpdateResult(int32_t itemCode);
  int32_t SelectedItemCode() const { return m_ItemCode; }

  // Ordinary members despite the prefix: VisitFields exposes these six beside the references, and
  // UpdateBtnUse chooses between the two sets.
  std::string kACTIVE_BTN_USE_IMAGE_NAME;
  engine::Color kACTIVE_BTN_USE_COLOR{1, 1, 1, 1};
  engine::Color kACTIVE_BTN_USE_EFFECT_COLOR{0, 0, 0, 1};
  std::string kDEACTIVE_BTN_USE_IMAGE_NAME;
  engine::Color kDEACTIVE_BTN_USE_COLOR{1, 1, 1, 1};
  engine::Color kDEACTIVE_BTN_USE_EFFECT_COLOR{0, 0, 0, 1};

 private:
  void OpenItemInfo();
  void FillItemSlots();
  void SortItemSlots();
  void UpdateTool();
  void UpdateBtnUse();
  void RefillStatBars();
  UIItemSlot* FindSlot(int32_t itemCode) const;

  engine::Ref<ui::UIScrollView> m_ScrollViewOfInven;
  engine::Ref<ui::UIGrid> m_GridOfInven;
  engine::Ref<ui::UIGrid> m_GridOfStatBar;
  engine::Ref<engine::Transform> m_TransOfItemInfo;
  engine::Ref<ui::UISprite> m_SpriteOfBtnUse;
  engine::Ref<ui::UILabel> m_LabelOfBtnUse;
  engine::Ref<ui::UISprite> m_SpriteOfTool;
  engine::Ref<ui::UILabel> m_LabelOfTool;
  engine::Ref<engine::GameObject> m_RootOfEmpty;
  // Raw pointers to pooled objects, handed to DisposeObjectList when the bag is disposed of.
  std::vector<UIBagStatBarSlot*> m_ListOfBagStatBarSlot;
  std::vector<UIItemSlot*> m_ListOfItemSlot;
  // 0 while nothing is selected.
  int32_t m_ItemCode = 0;
  // Type of the last selected item; meaningful only after ActiveSlot has run.
  ItemTableData::kTYPE m_Type{};
  // Empty until the info panel has been opened, so it is checked before each call.
  std::function<void(int32_t)> m_Callback;
  // The two subscriptions made in Initialization.
  engine::Connection m_PacketNotice;
  engine::Connection m_MergeNotice;
};
