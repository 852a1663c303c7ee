#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/ShopData.h"
#include "data/user/Item.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UIScrollView.h"
#include "ui/UISprite.h"

class UIShopSlot;
class UIShopTabSlot;

// The item shop: necessities and tools for coins and dia, one tab at a time, with the
// item detail panel, buy and buy-and-use, and a free reward once a calendar day for a
// rewarded advert.
class UIShop : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIShop)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (DeactiveSelect, 0))

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void DisposeObject() override;
  void OnEscapeEvent() override;
  void Notify(const Quillmark::EnumMessage& message) override;

  kSHOP_TYPE ShopType() const { return m_ShopType; }
  // Shows the rows of a tab; nothing when it is shown already.
  void UpdateUI(kSHOP_TYPE shopType);
  void DeactiveSelect();
  // The selection callback of a row: the row tapped is the one bought.
  void ActiveSlot(const UIShopSlot& slot);
  int32_t SelectedItemCode() const { return m_ItemCode; }

  void OnTouchNecessity();
  void OnTouchWeapon();
  void OnTouchPurchase();
  void OnTouchPurchaseAndUse();
  void OnTouchAd();
  void UpdateBtnAd();

  std::string kACTIVE_BTN_PURCHASE_IMAGE_NAME = "bt_0";
  std::string kDEACTIVE_BTN_PURCHASE_IMAGE_NAME = "bt_13";
  std::string kBTN_USE_IMAGE_NAME = "bt_4";
  engine::Color kACTIVE_BTN_PURCHASE_COLOR{0.64f, 0.2f, 0, 1};
  engine::Color kACTIVE_BTN_PURCHASE_EFFECT_COLOR{0.98f, 0.77f, 0.33f, 1};
  engine::Color kDEACTIVE_BTN_PURCHASE_COLOR{0.62f, 0.62f, 0.62f, 1};
  engine::Color kDEACTIVE_BTN_PURCHASE_EFFECT_COLOR{0.3f, 0.3f, 0.3f, 1};
  engine::Color kBTN_USE_COLOR{0.88f, 0.84f, 0.8f, 1};
  engine::Color kBTN_USE_EFFECT_COLOR{0.44f, 0.1f, 0.11f, 1};

 private:
  void CreateTabs();
  void OpenItemInfo();
  void ShowAdReward();
  void FillRows();
  void SwitchTab(kSHOP_TYPE shopType);
  void UpdateBtnPurchase();
  void PaintButton(const engine::Ref<ui::UISprite>& sprite, const engine::Ref<ui::UILabel>& label,
                   const std::string& spriteName, engine::Color color, engine::Color effect);
  bool IsValidPurchase() const;
  // The purchase analytics event of the bought row.
  void LogPurchase(int32_t itemCode);
  void UpdatePurchase(int32_t itemCode);

  engine::Ref<ui::UIScrollView> m_ScrollView;
  engine::Ref<ui::UIGrid> m_GridOfItem;
  engine::Ref<engine::Transform> m_TransOfItemInfo;
  engine::Ref<engine::Transform> m_TransOfTab;
  engine::Ref<engine::GameObject> m_RootOfBtnAd;
  engine::Ref<ui::UISprite> m_SpriteOfReward;
  engine::Ref<ui::UILabel> m_LabelOfAdRewardQty;
  engine::Ref<ui::UISprite> m_SpriteOfBtnPurchase;
  engine::Ref<ui::UILabel> m_LabelOfBtnPurchase;
  engine::Ref<ui::UISprite> m_SpriteOfBtnPurchaseAndUse;
  engine::Ref<ui::UILabel> m_LabelOfBtnPurchaseAndUse;
  kSHOP_TYPE m_ShopType = kSHOP_TYPE::None;
  std::vector<UIShopSlot*> m_ListOfShopSlot;
  std::vector<UIShopTabSlot*> m_ListOfShopTabSlot;
  int32_t m_ItemCode = 0;
  std::optional<ShopData> m_SelectedRow;
  std::function<void(int32_t)> m_Callback;
  bool m_IsSoldOut = false;
  Item m_AdRewardData;
};
