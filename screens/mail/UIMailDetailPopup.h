#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/ItemTableData.h"
#include "data/user/UserRecords.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UIGrid.h"
#include "ui/UILabel.h"
#include "ui/UIScrollView.h"

class UIMailItemSlot;

// One mail opened from the mailbox (Detail), or every mail with rewards at once
// (ObtainAll): texts, expiry, the summed rewards, and the obtain or delete button.
class UIMailDetailPopup : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIMailDetailPopup)

 public:
  QM_CLASS_ENUM_VALUES(kSTATE, int32_t, (None, 0), (ObtainAll, 1), (Detail, 2))

  // Opens the popup over the mailbox and fills it.
  static void Open(kSTATE state, std::vector<int64_t> mailIds);

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  // However it closes, the reward slots go back to their pool.
  void DisposeObject() override;
  void OnEscapeEvent() override;

  void UpdateUI(kSTATE state, std::vector<int64_t> mailIds);
  void OnTouchObtainMail();
  void OnTouchDelete();

  kSTATE State() const { return m_State; }
  // Item code and summed amount of the rewards shown, in order of first appearance.
  const std::vector<QtyData>& Rewards() const { return m_DicOfItem; }

 private:
  void UpdateTexts(std::vector<Mail*>& mails);
  void UpdateExpire(const std::vector<Mail*>& mails);
  void UpdateItem(const std::vector<Mail*>& mails);
  void SumRewards(const std::vector<Mail*>& mails);
  void UpdateResult();
  void ShowObtain(bool isObtain);
  void OpenAddress(Mail& mail);

  engine::Ref<ui::UILabel> m_LabelTitle;
  engine::Ref<ui::UILabel> m_LabelMessage;
  engine::Ref<ui::UILabel> m_LabelExpire;
  engine::Ref<engine::GameObject> m_RootOfObtain;
  engine::Ref<engine::GameObject> m_RootOfDelete;
  engine::Ref<engine::GameObject> m_RootOfScrollView;
  engine::Ref<ui::UIScrollView> m_ScrollView;
  engine::Ref<ui::UIGrid> m_Grid;
  kSTATE m_State = kSTATE::None;
  std::vector<int64_t> m_ArrayOfMail;
  std::vector<QtyData> m_DicOfItem;
  std::vector<UIMailItemSlot*> m_ListOfMailItemSlot;
  engine::Connection m_NoticeConnection;
};
