/*
 * Lists the user's mail in pooled slots and sends the requests that take or delete many mails at
 * once. Opening subscribes to packet notices and asks for a clean-up; its reply reveals the popup
 * and fills the list. Later refreshes arrive through packet notices, Notify messages or the delete
 * reply, and all end in UpdateMail. The bulk actions gather ids from the slots on show and turn
 * them into live records only when the request is sent.
 */
#include "screens/mail/UIMail.h"

#include <algorithm>
#include <utility>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketToast.h"
#include "screens/mail/MailRecords.h"
#include "screens/mail/UIMailDetailPopup.h"
#include "screens/mail/UIMailSlot.h"
#include "screens/schedule/UIScheduleActive.h"
#include "ui/UIPanel.h"

namespace {

constexpr int32_t kNOTHING_TO_OBTAIN_TOAST = 1554;
constexpr int32_t kDELETED_TOAST = 1555;
constexpr int32_t kNOTHING_TO_DELETE_TOAST = 1556;

void PlaySound(kSOUND sound) {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, sound, 1.0f);
}

}  // namespace

void UIMail::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_RootOfPopup", m_RootOfPopup);
  v.Field("m_ScrollView", m_ScrollView);
  v.Field("m_Grid", m_Grid);
  v.Field("m_RootOfEmpty", m_RootOfEmpty);
}

// Maps the method names to handlers; false tells the caller that the name is not handled here.
bool UIMail::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  static const std::pair<const char*, void (UIMail::*)()> kHandlers[] = {
      {"OnTouchObtainMailAll", &UIMail::OnTouchObtainMailAll},
      {"OnTouchDeleteMailAll", &UIMail::OnTouchDeleteMailAll},
      {"OnEscapeEvent", &UIMail::OnEscapeEvent}};
  for (const auto& [name, handler] : kHandlers) {
    if (method != name) continue;
    (this->*handler)();
    return true;
  }
  return false;
}

void UIMail::Initialization() {
  SLayer::Initialization();
  // OnEscapeEvent sends the matching ResumeAnimation.
  Quillmark::GameManager::Instance()->Notify<UIScheduleActive>(
      UIScheduleActive::kNOTIFY::PauseAnimation);
  // The slot pool is created before the first FillSlots pops from it.
  Quillmark::PoolManager::Instance()->Create<UIMailSlot>(Constants::kPREFAB_UI_MAIL_SLOT, 1);
  m_NoticeConnection = NetworkManager::OnPacketNotice.Subscribe(
      Quillmark::BindToOwner(*this, [this](kPACKET_NOTICE notice) { OnPacketNotice(notice); }));
  // Hidden until the clean-up reply, so the list never shows before it has been filled.
  if (m_RootOfPopup) m_RootOfPopup->SetActive(false);
  NetworkManager::Instance()->ReqClearUpMail(Quillmark::BindToOwner(*this, [this] {
    if (m_RootOfPopup) m_RootOfPopup->SetActive(true);
    UpdateMail();
  }));
}

void UIMail::OnPacketNotice(kPACKET_NOTICE notice) {
  if (notice == kPACKET_NOTICE::MailboxUpdateMail) UpdateMail();
  if (notice == kPACKET_NOTICE::MailboxObtainMailAll) OnTouchObtainMailAll();
}

void UIMail::Notify(const Quillmark::EnumMessage& message) {
  const std::optional<kNOTIFY> notice = Quillmark::EnumExtension::Parse<kNOTIFY>(message);
  if (notice == kNOTIFY::UpdateMail) UpdateMail();
  if (notice == kNOTIFY::ObtainMailAll) OnTouchObtainMailAll();
}

void UIMail::UpdateMail() {
  ui::UIPanel* panel = m_ScrollView ? m_ScrollView->Panel() : nullptr;
  // Read before the slots are rebuilt, because the rebuild and the scroll reset lose the old
  // offset.
  const float clipOffsetBefore = panel ? panel->ClipOffset().y : 0;
  FillSlots();
  if (m_RootOfEmpty) m_RootOfEmpty->SetActive(m_ListOfMailSlot.empty());
  // The grid must be laid out before the scroll position is restored, since the span measured
  // there depends on the new layout.
  m_Grid->Reposition();
  KeepScrollPosition(clipOffsetBefore);
}

void UIMail::FillSlots() {
  // The old slots go back first, so a refresh does not list a mail twice. Walking the vector
  // backwards puts the last record at the top.
  Quillmark::GameManager::DisposeObjectList(m_ListOfMailSlot);
  std::vector<Mail>& mails = DataManager::Instance()->UserData().MAIL;
  for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
    auto* slot = Quillmark::PoolManager::Instance()->Pop<UIMailSlot>(&m_Grid->transform());
    if (!slot) return;
    slot->UpdateUI(*mail);
    m_ListOfMailSlot.push_back(slot);
  }
}

// The same share of the way down as before. A list that fits, whose start and end are the
// same place, rests at its start.
void UIMail::KeepScrollPosition(float clipOffsetBefore) {
  ui::UIScrollView* scroll = m_ScrollView.Get();
  ui::UIPanel* panel = scroll ? scroll->Panel() : nullptr;
  if (!panel) return;
  scroll->ResetPosition();
  // The two ends are measured by really scrolling to them. With the start at 0, the end at -400
  // and an old offset of -100, the span is -400 and the amount 0.25.
  const float atStart = panel->ClipOffset().y;
  scroll->SetDragAmount(1);
  const float span = panel->ClipOffset().y - atStart;
  // A span of 0 would divide by zero; the clamp covers a list that has become shorter than the old
  // offset.
  const float amount = span == 0 ? 0 : std::clamp((clipOffsetBefore - atStart) / span, 0.0f, 1.0f);
  scroll->SetDragAmount(amount);
}

void UIMail::OnTouchObtainMailAll() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  std::vector<int64_t> ids;
  for (UIMailSlot* slot : m_ListOfMailSlot) {
    if (slot->IsObtain()) ids.push_back(slot->MailId());
  }
  if (ids.empty()) return ShowToastWithEffect(kNOTHING_TO_OBTAIN_TOAST);
  // The reply handler captures the ids by value and the popup looks the records up again, as
  // record pointers may no longer hold by then.
  NetworkManager::Instance()->ReqOpenMailAll(
      FindUserMails(ids), Quillmark::BindToOwner(*this, [ids] {
        UIMailDetailPopup::Open(UIMailDetailPopup::kSTATE::ObtainAll, ids);
      }));
}

void UIMail::OnTouchDeleteMailAll() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  std::vector<int64_t> ids;
  for (UIMailSlot* slot : m_ListOfMailSlot) {
    const Mail* mail = slot->GetMail();
    // Only opened mail with nothing left to take is deleted. An opened mail whose reward is still
    // waiting stays, and so does an unread one without a reward.
    if (mail && mail->OPEN_DT != 0 && !IsObtainableMail(*mail)) ids.push_back(slot->MailId());
  }
  if (ids.empty()) return ShowToastWithEffect(kNOTHING_TO_DELETE_TOAST);
  NetworkManager::Instance()->ReqDeleteMail(FindUserMails(ids),
                                            Quillmark::BindToOwner(*this, [this] {
                                              // The list is rebuilt from the user data before the
                                              // toast reports the deletion.
                                              UpdateMail();
                                              ShowToastWithEffect(kDELETED_TOAST);
                                            }));
}

void UIMail::OnEscapeEvent() {
  Quillmark::GameManager::Instance()->Notify<UIScheduleActive>(
      UIScheduleActive::kNOTIFY::ResumeAnimation);
  PlaySound(kSOUND::BUTTON_CANCEL);
  // Pop comes last because it closes this screen.
  Quillmark::GameManager::Instance()->Pop(this);
}

void UIMail::DisposeObject() {
  // Disconnected first, so no notice can refill the list while the slots are handed back.
  m_NoticeConnection.Disconnect();
  Quillmark::GameManager::DisposeObjectList(m_ListOfMailSlot);
  SLayer::DisposeObject();
}
