#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UILabel.h"

// The heads-up strip over the lobby, the menus and the schedule: the dia and coin counters,
// which float every change as "+N", the new-mail badge, and the ways into the currency
// store, the mailbox and the settings. It never takes the back key and is never the top
// layer; it follows the user-data store's merges.
class UITopBar : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UITopBar)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (UpdateUI, 0), (ShowUI, 1), (HideUI, 2), (UpdateMail, 3))

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  // Shows the bar and lets the counters catch up.
  void Show() override;
  void Notify(const Quillmark::EnumMessage& message) override;

  // Lets the counters catch up with the owned amounts.
  void UpdateUI();
  // The badge shows while some mail is unread.
  void UpdateMail();
  // Floats the change over the counter's label.
  void ChangeAssetQty(int32_t itemCode, ui::UILabel* labelOfBefore, int64_t changeQty);

  void OnTouchDia();
  void OnTouchCoin();
  void OnTouchMail();
  void OnTouchConfig();

  float kASSET_DIRECTION_DELAY = 0.4f;

 private:
  // Each counter that differs from its owned amount shows the amount and floats the
  // change, the next one after a growing wait; counters already equal are passed over.
  engine::Task AssetDirection();
  void SetButtonsActive(bool active);

  std::vector<engine::Ref<ui::UILabel>> m_ArrayOfLabelAsset;
  engine::Ref<engine::GameObject> m_RootOfMail;
  engine::Ref<engine::GameObject> m_RootOfNewMail;
  engine::Ref<engine::GameObject> m_RootOfConfig;
  // Item code to its counter, dia first, then coin.
  std::vector<std::pair<int32_t, engine::Ref<ui::UILabel>>> m_DicOfAsset;
  engine::Connection m_MergeConnection;
};
