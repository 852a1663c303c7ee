/*
 * Declares the wardrobe layer and its state. Touches arrive by name through InvokeMethod and
 * messages through Notify; the Update methods then redraw slots, buttons, price and stats from the
 * user's data and the tables. The private ones work on the selected code, while UpdateObtained and
 * UpdateEquip go over the slots whatever is selected. The widgets are handed to the visitor in
 * VisitFields, but the slot lists and the character are filled at run time.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "story/character/UICharacterSlot.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UIScrollView.h"
#include "ui/UISprite.h"

class UICostumeSlot;
class UICostumeStatSlot;

// The wardrobe: every costume of the shop, the survivor wearing the one selected, its stat
// bonuses, and buying, wearing and taking off. Item 700 is the default costume.
class UICostume : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UICostume)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (DeactiveSelect, 0), (UpdateEquip, 1), (UpdateObtained, 2),
                       (PlayParticle, 3))

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override;
  void OnEscapeEvent() override;
  void Notify(const Quillmark::EnumMessage& message) override;

  void DeactiveSelect();
  void ActiveSlot(int32_t itemCode);
  void UpdateObtained();
  void UpdateEquip();
  void OnTouchExit();
  void OnTouchPurchase();
  void OnTouchEquip();
  void OnTouchRelease();

  // 0 while nothing is selected.
  int32_t SelectedItemCode() const { return m_ItemCode; }
  // The survivor wearing the worn or the selected costume.
  const UICharacterSlot* Preview() const { return m_CharacterSlot.Get(); }

  // Layout of the info panel. The STAT pair serves every costume but the default one, even a
  // costume without stats.
  int32_t kSTAT_BG_HEIGHT = 288;
  int32_t kDEFAULT_BG_HEIGHT = 200;
  int32_t kSTAT_BTN_EQUIPT_POS_Y = -96;
  int32_t kDEFAULT_BTN_EQUIPT_POS_Y = -5;

 private:
  void ShowCharacter();
  void FillSlots();
  void UpdateCostumeInfo();
  void UpdateBtn();
  void UpdatePrice();
  void UpdateStat();
  // Null when no slot has the code.
  UICostumeSlot* FindSlot(int32_t itemCode) const;

  engine::Ref<ui::UIScrollView> m_ScrollViewOfCostume;
  engine::Ref<ui::UIGrid> m_GridOfCostume;
  engine::Ref<engine::Transform> m_TransOfCostumeInfo;
  engine::Ref<engine::Transform> m_TransOfCharacter;
  engine::Ref<engine::ParticleSystem> m_ParticleSystem;
  engine::Ref<engine::GameObject> m_RootOfCostumeInfo;
  engine::Ref<ui::UILabel> m_LabelOfTitle;
  engine::Ref<ui::UILabel> m_LabelOfDesc;
  engine::Ref<engine::GameObject> m_RootOfStat;
  engine::Ref<ui::UIGrid> m_GridOfStat;
  engine::Ref<engine::GameObject> m_RootOfBtnPurchase;
  engine::Ref<engine::GameObject> m_RootOfBtnEquip;
  engine::Ref<engine::GameObject> m_RootOfBtnRelease;
  engine::Ref<engine::GameObject> m_RootOfPrice;
  engine::Ref<ui::UISprite> m_SpriteOfPrice;
  engine::Ref<ui::UILabel> m_LabelOfPrice;
  engine::Ref<ui::UISprite> m_SpriteOfBG;
  engine::Ref<engine::Transform> m_TransOfBtnEquip;
  // Pooled objects, held from FillSlots until DisposeObject.
  std::vector<UICostumeSlot*> m_ListOfCostumeSlot;
  // Replaced by UpdateStat on each selection.
  std::vector<UICostumeStatSlot*> m_ListOfCostumeStatSlot;
  // Also used as the shop row's index, so one code finds the item, its price and its slot.
  int32_t m_ItemCode = 0;
  // Stays unset when m_TransOfCharacter is missing, so each use checks it.
  engine::Ref<UICharacterSlot> m_CharacterSlot;
};
