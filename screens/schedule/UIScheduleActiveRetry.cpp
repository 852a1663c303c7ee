/*
 * Charges for or grants a second life after a death ending, then puts the player back into the
 * schedule. Initialization fills the labels and shows one of the two paid buttons through
 * UpdateUI. The paid buttons run through Purchase and the free one through an advert; both then
 * meet in SendRetry, whose reply reports the story name kept by UpdateUI and calls PlaySchedule.
 * m_IsTouch is shared by the paid and free paths, so while one of them is under way a tap on
 * another does nothing.
 */
#include "screens/schedule/UIScheduleActiveRetry.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/popup/PopupManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextManager.h"
#include "net/NetworkManager.h"
#include "screens/schedule/RewardedAdvert.h"
#include "screens/schedule/ScheduleManager.h"
#include "screens/schedule/ScheduleStories.h"

namespace {

constexpr int32_t kRECOVERY_TEXT = 1503;
constexpr int32_t kGIVE_UP_TEXT = 1622;

// Shorthand for a number from the value table, used here for prices and recovery amounts alike.
int32_t Value(int32_t key) {
  return TableManager::Instance()->GetValueData(key);
}

}  // namespace

// Array labels are bound under a prefix plus their position, m_LabelOfInfo0 to m_LabelOfInfo2 and
// m_LabelOfPrice0 to m_LabelOfPrice1. The plain m_LabelOfInfo is a separate field that shows the
// story text, so the number must stay in the array names.
void UIScheduleActiveRetry::VisitFields(engine::FieldVisitor& v) {
  for (size_t i = 0; i < m_ArrayOfLabelInfo.size(); ++i) {
    v.Field("m_LabelOfInfo" + std::to_string(i), m_ArrayOfLabelInfo[i]);
  }
  for (size_t i = 0; i < m_ArrayOfLabelPrice.size(); ++i) {
    v.Field("m_LabelOfPrice" + std::to_string(i), m_ArrayOfLabelPrice[i]);
  }
  v.Field("m_RootOfBtnDia", m_RootOfBtnDia);
  v.Field("m_RootOfBtnCoin", m_RootOfBtnCoin);
  v.Field("m_LabelOfInfo", m_LabelOfInfo);
}

// Matches the handler by its exact name and ignores the argument. An unknown name returns false
// and runs nothing.
bool UIScheduleActiveRetry::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method == "OnTouchDia") {
    OnTouchDia();
  } else if (method == "OnTouchCoin") {
    OnTouchCoin();
  } else if (method == "OnTouchFree") {
    OnTouchFree();
  } else if (method == "OnEscapeEvent") {
    OnEscapeEvent();
  } else {
    return false;
  }
  return true;
}

void UIScheduleActiveRetry::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = true;
  // Both paid buttons start hidden; UpdateUI then turns on the one that fits the player's coins.
  if (m_RootOfBtnDia) m_RootOfBtnDia->SetActive(false);
  if (m_RootOfBtnCoin) m_RootOfBtnCoin->SetActive(false);
  UpdateUI();
}

void UIScheduleActiveRetry::UpdateUI() {
  const std::string format = Quillmark::TextManager::Instance()->GetBundleText(kRECOVERY_TEXT);
  for (size_t i = 0; i < m_ArrayOfLabelInfo.size(); ++i) {
    // The amounts are read from consecutive keys, so label 2 takes the first key plus 2. Moving
    // one of these rows in the value table would put a wrong number on a label.
    const int32_t amount =
        Value(Constants::kVALUE_SCHEDULE_RETRY_DIA_RECOVERY_QTY + static_cast<int32_t>(i));
    if (m_ArrayOfLabelInfo[i]) {
      m_ArrayOfLabelInfo[i]->SetText(FormatText(format, {std::to_string(amount)}));
    }
  }
  // Prices follow the same scheme: label 0 takes the dia price key and label 1 the key after it.
  for (size_t i = 0; i < m_ArrayOfLabelPrice.size(); ++i) {
    const int32_t price =
        Value(Constants::kVALUE_SCHEDULE_RETRY_DIA_PRICE + static_cast<int32_t>(i));
    if (m_ArrayOfLabelPrice[i]) m_ArrayOfLabelPrice[i]->SetText(std::to_string(price));
  }
  const int32_t coinPrice = Value(Constants::kVALUE_SCHEDULE_RETRY_COIN_PRICE);
  // Coins come first and dia is offered only when they fall short. With a price of 100, a player
  // with 100 coins gets the coin button and one with 99 gets the dia button.
  const bool isShortOfCoins =
      DataManager::Instance()->GetUserItemCount(static_cast<int32_t>(kITEM::Coin)) < coinPrice;
  if (m_RootOfBtnDia) m_RootOfBtnDia->SetActive(isShortOfCoins);
  if (m_RootOfBtnCoin) m_RootOfBtnCoin->SetActive(!isShortOfCoins);
  // The death ending that led here.
  const int32_t deathEnding =
      DataManager::Instance()->UserData().SCHEDULE_ACTIVE.DEATH_ENDING_STORY_INDEX;
  // The row is copied into m_StoryData because SendRetry needs its STORY_NAME later, when the
  // reply arrives. If no row is found, the member keeps what it held before.
  if (const StorySeqTableData* story = TableManager::Instance()->GetStorySeqData(deathEnding)) {
    m_StoryData = *story;
  }
  if (m_LabelOfInfo) {
    m_LabelOfInfo->SetText(
        Quillmark::TextManager::Instance()->GetBundleText(m_StoryData.EVENT_STRING_INDEX));
  }
}

void UIScheduleActiveRetry::OnTouchDia() {
  Purchase(static_cast<int32_t>(kITEM::Dia), Value(Constants::kVALUE_SCHEDULE_RETRY_DIA_PRICE),
           Value(Constants::kVALUE_SCHEDULE_RETRY_DIA_RECOVERY_QTY));
}

void UIScheduleActiveRetry::OnTouchCoin() {
  Purchase(static_cast<int32_t>(kITEM::Coin), Value(Constants::kVALUE_SCHEDULE_RETRY_COIN_PRICE),
           Value(Constants::kVALUE_SCHEDULE_RETRY_COIN_RECOVERY_QTY));
}

// Takes the touch lock, checks the balance and sends the retry. A short balance releases the lock
// so that the player can choose again; after a request is sent it stays taken, and the reply leads
// to PlaySchedule, which closes the screen.
void UIScheduleActiveRetry::Purchase(int32_t itemCode, int32_t price, int32_t recovery) {
  if (m_IsTouch) return;
  m_IsTouch = true;
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  DataManager& data = *DataManager::Instance();
  if (!data.HasItemQty(itemCode, price, true)) {
    m_IsTouch = false;
    return;
  }
  const auto type = itemCode == static_cast<int32_t>(kITEM::Dia)
                        ? Quillmark::AppEventManager::kRESURRECTION_TYPE::DiaResurrection
                        : Quillmark::AppEventManager::kRESURRECTION_TYPE::CoinResurrection;
  // The cost carries the balance left after paying, not the price: with 50 held and a price of 30,
  // QTY is 20. The HasItemQty check above has to come first to keep this from going below zero.
  SendRetry(recovery, QtyData{.INDEX = itemCode, .QTY = data.GetUserItemCount(itemCode) - price},
            type);
}

void UIScheduleActiveRetry::OnTouchFree() {
  if (m_IsTouch) return;
  m_IsTouch = true;
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  // The lock is held while the advert runs. Without a reward it is released and nothing is sent;
  // with one, the retry goes out with no cost entry.
  ShowRewardedAdvert(*this, [this](bool isRewarded) {
    if (!isRewarded) {
      m_IsTouch = false;
      return;
    }
    SendRetry(Value(Constants::kVALUE_SCHEDULE_RETRY_FREE_RECOVERY_QTY), std::nullopt,
              Quillmark::AppEventManager::kRESURRECTION_TYPE::FreeResurrection);
  });
}

// Analytics and the return to the schedule wait for the reply, so neither happens at the moment of
// the tap. Both callbacks are bound to this screen through BindToOwner because they use its
// members.
void UIScheduleActiveRetry::SendRetry(int32_t recovery, const std::optional<QtyData>& cost,
                                      Quillmark::AppEventManager::kRESURRECTION_TYPE type) {
  NetworkManager::Instance()->ReqScheduleActiveRetry(
      recovery,
      Quillmark::BindToOwner(*this,
                             [this, type] {
                               Quillmark::AppEventManager::Instance()->GameOver(
                                   m_StoryData.STORY_NAME, type);
                               PlaySchedule();
                             }),
      cost);
}

// Closes this screen once the fade is finished, then chooses where to go from the saved schedule.
// A pending search story takes priority over the schedule screen.
void UIScheduleActiveRetry::PlaySchedule() {
  ScheduleStories::FinishFade(Quillmark::BindToOwner(*this, [this] {
    // The steps after this Pop read only DataManager and the managers, not members of this screen.
    // Keep it so, as the screen has already been closed.
    Quillmark::GameManager::Instance()->Pop(this);
    const ScheduleActive& active = DataManager::Instance()->UserData().SCHEDULE_ACTIVE;
    if (active.SEARCH_STORY_INDEX != 0)
      return ScheduleStories::Play(active.SEARCH_STORY_INDEX, true);
    // A finish count equal to the group count already counts as over, so the schedule screen opens
    // on its end step instead of on another day.
    const bool isOver = active.FINISH_COUNT >= Constants::kSCHEDULE_ACTIVE_GROUP_COUNT;
    ScheduleManager::Instance()->OpenScheduleActive(
        isOver ? UIScheduleActive::kNOTIFY::UpdateEndSchedule
               : UIScheduleActive::kNOTIFY::UpdateSchedule);
  }));
}

void UIScheduleActiveRetry::OnEscapeEvent() {
  // The first callback resets the run; the second is empty, so declining leaves this screen open
  // with its retry choices.
  Quillmark::PopupManager::Instance()->ShowYesNoPopup(
      kGIVE_UP_TEXT, [] { NetworkManager::Instance()->ReqReset(); }, [] {});
}
