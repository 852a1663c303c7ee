/*
 * Shows one mail as a pooled row and opens it in the popup on a tap. The row stores the mail's id,
 * not a pointer, and looks the record up again when it is needed, so a mail that has left the list
 * is found missing. An unread mail is first reported over the network and the popup opens from the
 * reply; one with an open date opens at once.
 */
#include "screens/mail/UIMailSlot.h"

#include "data/store/DataManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextManager.h"
#include "net/NetworkManager.h"
#include "screens/mail/MailRecords.h"
#include "screens/mail/MailTime.h"
#include "screens/mail/UIMail.h"
#include "screens/mail/UIMailDetailPopup.h"

namespace {

constexpr int32_t kRECEIVE_TEXT = 1561;

}  // namespace

void UIMailSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_SpriteOfNew", m_SpriteOfNew);
  v.Field("m_LabelTitle", m_LabelTitle);
  v.Field("m_LabelMessage", m_LabelMessage);
  v.Field("m_LabelReceive", m_LabelReceive);
}

bool UIMailSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchMail") return false;
  OnTouchMail();
  return true;
}

void UIMailSlot::UpdateUI(Mail& mail) {
  m_MailId = mail.MAIL_ID;
  CacheGameObject().SetName(std::to_string(mail.MAIL_ID));
  UpdateMail(mail);
  Show();
}

void UIMailSlot::UpdateMail(Mail& mail) {
  if (ui::UILabel* receive = m_LabelReceive.Get()) {
    // Switched both ways, because a reused row may have been left hidden or shown by its previous
    // mail.
    receive->gameObject().SetActive(mail.STDT > 0);
    if (mail.STDT > 0) {
      const std::string format = Quillmark::TextManager::Instance()->GetBundleText(kRECEIVE_TEXT);
      receive->SetText(FormatText(format, {ShortMailDate(mail.STDT)}));
    }
  }
  const MailLocalization& text = DataManager::GetMailLocalization(mail);
  if (m_LabelTitle) m_LabelTitle->SetText(text.TITLE);
  if (m_LabelMessage) m_LabelMessage->SetText(text.MESSAGE);
  UpdateNew(mail);
}

void UIMailSlot::UpdateNew(const Mail& mail) {
  // OPEN_DT stays 0 until the mail is opened, the same test OnTouchMail uses to choose between
  // request and popup.
  if (m_SpriteOfNew) m_SpriteOfNew->SetEnabled(mail.OPEN_DT == 0);
}

Mail* UIMailSlot::GetMail() const {
  return FindUserMail(m_MailId);
}

bool UIMailSlot::IsObtain() const {
  const Mail* mail = GetMail();
  return mail && IsObtainableMail(*mail);
}

void UIMailSlot::OnTouchMail() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  const Mail* mail = GetMail();
  UIMail* mailbox = Quillmark::GameManager::Instance()->GetObject<UIMail>();
  // With the mail gone, or no mailbox to own the reply, a tap just plays its sound.
  if (!mail || !mailbox) return;
  // Copied for the closure: DisposeObject zeroes m_MailId, and the row may hold another mail when
  // the reply comes.
  const int64_t mailId = m_MailId;
  auto open = [mailId] { UIMailDetailPopup::Open(UIMailDetailPopup::kSTATE::Detail, {mailId}); };
  if (mail->OPEN_DT != 0) return open();
  // Slots go back to the pool, not away: the reply is bound to the mailbox.
  NetworkManager::Instance()->ReqOpenMail(*mail, Quillmark::BindToOwner(*mailbox, open));
}

void UIMailSlot::DisposeObject() {
  m_MailId = 0;
  Quillmark::PoolManager::Instance()->Push<UIMailSlot>({this});
}
