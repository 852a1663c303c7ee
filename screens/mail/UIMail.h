#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "net/packets/PacketNotice.h"
#include "ui/UIGrid.h"
#include "ui/UIScrollView.h"

class UIMailSlot;

// The mailbox: the player's mail, newest first, after the expired mail has been cleared
// up; obtain all and delete all act on every mail at once.
class UIMail : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIMail)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (UpdateMail, 0), (ObtainMailAll, 1))

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  // However it closes, the mail slots go back to their pool.
  void DisposeObject() override;
  void OnEscapeEvent() override;
  void Notify(const Quillmark::EnumMessage& message) override;

  // Lists the mail again where the list was scrolled to.
  void UpdateMail();
  void OnTouchObtainMailAll();
  void OnTouchDeleteMailAll();

  const std::vector<UIMailSlot*>& Slots() const { return m_ListOfMailSlot; }

 private:
  void FillSlots();
  void KeepScrollPosition(float clipOffsetBefore);
  void OnPacketNotice(kPACKET_NOTICE notice);

  engine::Ref<engine::GameObject> m_RootOfPopup;
  engine::Ref<ui::UIScrollView> m_ScrollView;
  engine::Ref<ui::UIGrid> m_Grid;
  engine::Ref<engine::GameObject> m_RootOfEmpty;
  std::vector<UIMailSlot*> m_ListOfMailSlot;
  engine::Connection m_NoticeConnection;
};
