#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"

class UIBottomBarSlot;

// The five-button navigation under the lobby and the menus: exactly one button is
// selected, and selecting a button opens its screen (the lobby is shown and hidden instead).
// It never takes the back key and is never the top layer.
class UIBottomBar : public Quillmark::SLayer {
  QM_COMPONENT(UIBottomBar)

 public:
  // A member's value is also the text code of its label; its name, lower-cased, its icon's.
  QM_CLASS_ENUM_VALUES(kBTN_TYPE, int32_t, (State, 8000), (Bag, 8001), (Lobby, 8002),
                       (Costume, 8003), (Shop, 8004))
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (UpdateSelect, 0), (DeactiveSelect, 1), (ActiveBag, 2),
                       (ActiveShop, 3), (ActiveLobby, 4))

  void VisitFields(engine::FieldVisitor& v) override;
  // One button of each type in value order, Lobby selected; then the bar shows.
  void Initialization() override;
  void Notify(const Quillmark::EnumMessage& message) override;

  // The selected button's type as the last UpdateSelect recorded it (0 before any).
  kBTN_TYPE Type() const { return m_Type; }
  const std::vector<UIBottomBarSlot*>& Buttons() const { return m_ListOfBtn; }

 private:
  void DeactiveSelect();
  // Deselects every button, then selects the first of that type.
  void Activate(kBTN_TYPE type);

  engine::Ref<ui::UIGrid> m_GridOfBtn;
  std::vector<UIBottomBarSlot*> m_ListOfBtn;
  kBTN_TYPE m_Type = static_cast<kBTN_TYPE>(0);
};
