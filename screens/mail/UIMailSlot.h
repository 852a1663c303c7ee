#pragma once

#include <cstdint>
#include <string>

#include "data/user/UserRecords.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

// One mail of the mailbox: title, message, receive date and a mark while it is unread.
// A tap opens it in the mail popup.
class UIMailSlot : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UIMailSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  // Forgets its mail and goes back to its pool.
  void DisposeObject() override;

  // Named by MAIL_ID, so a grid sorting by name keeps the ids' order.
  void UpdateUI(Mail& mail);
  void UpdateMail(Mail& mail);
  void OnTouchMail();

  int64_t MailId() const { return m_MailId; }
  // The live record, none once it has left the list.
  Mail* GetMail() const;
  // It has rewards still to be taken.
  bool IsObtain() const;

 private:
  void UpdateNew(const Mail& mail);

  engine::Ref<ui::UISprite> m_SpriteOfNew;
  engine::Ref<ui::UILabel> m_LabelTitle;
  engine::Ref<ui::UILabel> m_LabelMessage;
  engine::Ref<ui::UILabel> m_LabelReceive;
  int64_t m_MailId = 0;
};
