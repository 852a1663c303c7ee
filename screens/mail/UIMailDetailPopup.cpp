/*
 * Shows one mail in the Detail state, or the summed rewards of several in ObtainAll, and lets the
 * player take or delete them. Open pushes the popup and hands state and ids to UpdateUI, which
 * finds the live records and fills texts, expiry and reward slots. UpdateItem also leaves the
 * reward sums in m_DicOfItem, which the obtain request sends along, so UpdateUI has to run first.
 * Ids are kept instead of pointers, and the records are looked up again for each request. Closing
 * through OnEscapeEvent makes the mailbox list its mail again.
 */
#include "screens/mail/UIMailDetailPopup.h"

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
#include "framework/text/TextFormat.h"
#include "framework/text/TextManager.h"
#include "framework/util/UtilManager.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketToast.h"
#include "screens/common/WebAddress.h"
#include "screens/mail/MailRecords.h"
#include "screens/mail/MailTime.h"
#include "screens/mail/UIMail.h"
#include "screens/mail/UIMailItemSlot.h"

namespace {

constexpr int32_t kALL_TITLE = 1557;
constexpr int32_t kALL_MESSAGE = 1558;
constexpr int32_t kEXPIRE_TEXT = 1559;
constexpr int32_t kOBTAINED_TOAST = 1560;

void PlaySound(kSOUND sound) {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, sound, 1.0f);
}
std::string BundleText(int32_t code) {
  return Quillmark::TextManager::Instance()->GetBundleText(code);
}
// Passes over a reference that is not set, so callers need no check of their own.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// The ids move into the callback because the popup exists only once Push hands it over; a null
// popup is ignored.
void UIMailDetailPopup::Open(kSTATE state, std::vector<int64_t> mailIds) {
  Quillmark::GameManager::Instance()->Push<UIMailDetailPopup>(
      [state, ids = std::move(mailIds)](UIMailDetailPopup* popup) {
        if (popup) popup->UpdateUI(state, ids);
      },
      Constants::kPREFAB_UI_MAIL_DETAIL_POPUP);
}

void UIMailDetailPopup::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_LabelTitle", m_LabelTitle);
  v.Field("m_LabelMessage", m_LabelMessage);
  v.Field("m_LabelExpire", m_LabelExpire);
  v.Field("m_RootOfObtain", m_RootOfObtain);
  v.Field("m_RootOfDelete", m_RootOfDelete);
  v.Field("m_RootOfScrollView", m_RootOfScrollView);
  v.Field("m_ScrollView", m_ScrollView);
  v.Field("m_Grid", m_Grid);
}

bool UIMailDetailPopup::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  static const std::pair<const char*, void (UIMailDetailPopup::*)()> kHandlers[] = {
      {"OnTouchObtainMail", &UIMailDetailPopup::OnTouchObtainMail},
      {"OnTouchDelete", &UIMailDetailPopup::OnTouchDelete},
      {"OnEscapeEvent", &UIMailDetailPopup::OnEscapeEvent}};
  for (const auto& [name, handler] : kHandlers) {
    if (method != name) continue;
    (this->*handler)();
    return true;
  }
  return false;
}

void UIMailDetailPopup::Initialization() {
  SLayer::Initialization();
  Quillmark::PoolManager::Instance()->Create<UIMailItemSlot>(Constants::kPREFAB_UI_MAIL_ITEM_SLOT,
                                                             1);
  m_NoticeConnection = NetworkManager::OnPacketNotice.Subscribe(
      Quillmark::BindToOwner(*this, [this](kPACKET_NOTICE notice) {
        // This closes the popup directly, without the cancel sound and the mailbox refresh of
        // OnEscapeEvent.
        if (notice == kPACKET_NOTICE::CloseMailDetailPopup)
          Quillmark::GameManager::Instance()->Pop(this);
      }));
}

void UIMailDetailPopup::UpdateUI(kSTATE state, std::vector<int64_t> mailIds) {
  m_State = state;
  m_ArrayOfMail = std::move(mailIds);
  // The obtain button is the starting point; UpdateTexts and UpdateItem switch to delete when
  // there is nothing to take. With state None, or when none of the ids is still in the list,
  // filling stops here.
  ShowObtain(true);
  if (state == kSTATE::None) return;
  std::vector<Mail*> mails = FindUserMails(m_ArrayOfMail);
  if (mails.empty()) return;
  UpdateTexts(mails);
  UpdateExpire(mails);
  UpdateItem(mails);
}

// Exactly one of the two roots is meant to be active, so both are set together.
void UIMailDetailPopup::ShowObtain(bool isObtain) {
  SetActive(m_RootOfObtain, isObtain);
  SetActive(m_RootOfDelete, !isObtain);
}

void UIMailDetailPopup::UpdateTexts(std::vector<Mail*>& mails) {
  std::string title = BundleText(kALL_TITLE);
  std::string message = BundleText(kALL_MESSAGE);
  // The number of records found decides, not the state: an ObtainAll with a single mail shows that
  // mail's own title and message.
  if (mails.size() == 1) {
    const MailLocalization& text = DataManager::GetMailLocalization(*mails.front());
    title = text.TITLE;
    message = text.MESSAGE;
    if (mails.front()->OBTAIN_DT > 0) ShowObtain(false);
  }
  if (m_LabelTitle) m_LabelTitle->SetText(title);
  if (m_LabelMessage) m_LabelMessage->SetText(message);
}

// Only a mail with an end date shows it.
void UIMailDetailPopup::UpdateExpire(const std::vector<Mail*>& mails) {
  ui::UILabel* label = m_LabelExpire.Get();
  if (!label) return;
  // An EDDT of 0 means no end date. The summary of ObtainAll has no single date to show, so its
  // label is off as well.
  const bool isShown = m_State == kSTATE::Detail && mails.front()->EDDT != 0;
  label->SetEnabled(isShown);
  if (!isShown) return;
  const MailClock end = ReadMailTime(mails.front()->EDDT);
  // The arguments run from year to second, and only the clock parts are padded: 7 March 2024,
  // 9:05:00 passes 2024, 3, 7, 09, 05, 00.
  label->SetText(
      FormatText(BundleText(kEXPIRE_TEXT),
                 {std::to_string(end.year), std::to_string(end.month), std::to_string(end.day),
                  TwoDigits(end.hour), TwoDigits(end.minute), TwoDigits(end.second)}));
}

void UIMailDetailPopup::UpdateItem(const std::vector<Mail*>& mails) {
  // A single mail without rewards has nothing to take, so the list is hidden and delete is offered
  // at once.
  if (m_State == kSTATE::Detail && mails.front()->REWARD.empty()) {
    SetActive(m_RootOfScrollView, false);
    ShowObtain(false);
    return;
  }
  SumRewards(mails);
  // The first mail speaks for the whole group: its OBTAIN_DT marks every slot and picks the
  // button.
  const bool isObtained = mails.front()->OBTAIN_DT != 0;
  for (const QtyData& reward : m_DicOfItem) {
    auto* slot = Quillmark::PoolManager::Instance()->Pop<UIMailItemSlot>(&m_Grid->transform());
    // An empty pool result ends the filling; the slots made so far stay, and m_DicOfItem still
    // holds the full sums.
    if (!slot) break;
    slot->UpdateUI(reward.INDEX, reward.QTY, false, nullptr);
    slot->IsObtained(isObtained);
    m_ListOfMailItemSlot.push_back(slot);
  }
  ShowObtain(!isObtained);
  SetActive(m_RootOfScrollView, true);
  if (m_ScrollView) m_ScrollView->ResetPosition();
  m_Grid->Reposition();
}

// Adds up equal item codes over all mails, in order of first appearance. Mails with 2 of item 10
// and 1 of item 20, then 3 of item 10, give 5 of item 10 and 1 of item 20. Clearing first keeps a
// second call from doubling the sums.
void UIMailDetailPopup::SumRewards(const std::vector<Mail*>& mails) {
  m_DicOfItem.clear();
  for (const Mail* mail : mails) {
    for (const Item& reward : mail->REWARD) {
      auto found =
          std::find_if(m_DicOfItem.begin(), m_DicOfItem.end(),
                       [&reward](const QtyData& sum) { return sum.INDEX == reward.ITEM_CODE; });
      if (found != m_DicOfItem.end()) {
        found->QTY += reward.QTY;
      } else {
        m_DicOfItem.push_back({reward.ITEM_CODE, reward.QTY});
      }
    }
  }
}

void UIMailDetailPopup::OnTouchObtainMail() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  // Sends the records as they are now together with the sums from SumRewards; the buttons and
  // slots change only in UpdateResult, once the reply is in.
  NetworkManager::Instance()->ReqObtainMail(
      FindUserMails(m_ArrayOfMail), m_DicOfItem,
      Quillmark::BindToOwner(*this, [this] { UpdateResult(); }));
}

// A Detail popup stays open after taking: it turns to delete, marks its slots and may open the
// mail's web page. ObtainAll has nothing more to show and closes through OnEscapeEvent, which
// refreshes the mailbox. The toast appears in either case.
void UIMailDetailPopup::UpdateResult() {
  if (m_State == kSTATE::Detail) {
    ShowObtain(false);
    for (UIMailItemSlot* slot : m_ListOfMailItemSlot) slot->IsObtained(true);
    // Looked up again because the list may have changed since the request was sent.
    if (Mail* mail = FindUserMail(m_ArrayOfMail.front())) OpenAddress(*mail);
  } else if (m_State == kSTATE::ObtainAll) {
    OnEscapeEvent();
  }
  ShowToastWithEffect(kOBTAINED_TOAST);
}

// Mail comes from the server: its address opens only as a web page.
void UIMailDetailPopup::OpenAddress(Mail& mail) {
  const std::string& address = DataManager::GetMailLocalization(mail).OPEN_URL;
  if (IsWebAddress(address)) Quillmark::UtilManager::Instance()->OpenURL(address);
}

void UIMailDetailPopup::OnTouchDelete() {
  PlaySound(kSOUND::BUTTON_CONFIRM);
  // The reply closes through OnEscapeEvent, so the mailbox lists its mail again without the
  // deleted one.
  NetworkManager::Instance()->ReqDeleteMail(
      FindUserMails(m_ArrayOfMail), Quillmark::BindToOwner(*this, [this] { OnEscapeEvent(); }));
}

void UIMailDetailPopup::OnEscapeEvent() {
  PlaySound(kSOUND::BUTTON_CANCEL);
  // The mailbox is told before the pop, while this popup is still in place, so that taken or
  // deleted mail shows correctly in its list.
  Quillmark::GameManager::Instance()->Notify<UIMail>(UIMail::kNOTIFY::UpdateMail);
  Quillmark::GameManager::Instance()->Pop(this);
}

void UIMailDetailPopup::DisposeObject() {
  // The notice handler pops this popup, so it is cut off before the rest is taken down.
  m_NoticeConnection.Disconnect();
  m_DicOfItem.clear();
  Quillmark::GameManager::DisposeObjectList(m_ListOfMailItemSlot);
  SLayer::DisposeObject();
}
