#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "data/tables/GalleryTableData.h"
#include "data/tables/ShopData.h"
#include "engine/core/Ref.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// Base of every pooled item slot: an icon named by the item code, a quantity badge, an
// optional price, a selection highlight and a selection callback taking the item code.
class BaseItemSlot : public Quillmark::SObject {
 public:
  using Callback = std::function<void(int32_t itemCode)>;

  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;

  virtual void UpdateUI(int32_t itemCode, int32_t qty, bool isActiveSelect, Callback callback);
  // Named SORT_ORDER + 100, so a grid sorting by name shows the rows in their order.
  virtual void UpdateUI(const ShopData& shopData, bool isActiveSelect, Callback callback);
  virtual void UpdateUI(const GalleryTableData& galleryData, bool isActiveSelect,
                        Callback callback);
  virtual void OnTouchSlot() {}

  int32_t ItemCode() const { return m_ItemCode; }
  int32_t Qty() const { return m_Qty; }
  // A quantity of 1 hides the badge; 0 or less hides the slot.
  void Qty(int32_t value);
  bool IsSelect() const { return m_IsSelect; }
  // Selecting runs the callback, also when the slot was selected already.
  void IsSelect(bool value);

 protected:
  void UpdatePrice();

  engine::Ref<ui::UISprite> m_SpriteOfItem;
  engine::Ref<ui::UISprite> m_SpriteOfItemPrice;
  engine::Ref<ui::UILabel> m_LabelOfItemPrice;
  engine::Ref<engine::GameObject> m_RootOfQty;
  engine::Ref<ui::UILabel> m_LabelOfQty;
  engine::Ref<engine::GameObject> m_RootOfSelect;
  int32_t m_ItemCode = 0;
  int32_t m_Qty = 0;
  bool m_IsActiveSelect = false;
  bool m_IsSelect = false;
  Callback m_Callback;
  std::optional<ShopData> m_ShopData;
  std::optional<GalleryTableData> m_GalleryData;
};
