/*
 * Keeps the dia and coin counters, the mail badge and the shortcut buttons in step with the user
 * data. Merge notices and kNOTIFY messages both lead to UpdateUI or UpdateMail. The label text
 * itself is the record of the last amount shown: CatchUp compares it with the owned amount,
 * rewrites it and returns the difference, which AssetDirection floats over the label. Nothing else
 * remembers the old amount, so the text must stay readable by ShownQty.
 */
#include "screens/common/UITopBar.h"

#include <algorithm>
#include <charconv>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/TextExtension.h"
#include "screens/common/UIAssetDirection.h"
#include "screens/config/UIConfig.h"
#include "screens/mail/UIMail.h"
#include "screens/store/StoreOpener.h"
#include "screens/store/UIStore.h"
#include "services/analytics/AppEventManager.h"

using Quillmark::GameManager;

namespace {

void PlaySound(kSOUND sound) {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, sound, 1);
}

// The counter's number: its text without the thousands commas.
int64_t ShownQty(const std::string& text) {
  std::string digits = text;
  std::erase(digits, ',');
  int64_t value = 0;
  // Text such as "12,345" gives 12345. Empty or non-numeric text leaves value at 0, so the whole
  // owned amount then counts as the change.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// Writes the owned amount into the counter; the change that made (0: it was current).
int64_t CatchUp(int32_t itemCode, ui::UILabel& label) {
  const int64_t shown = ShownQty(label.Text());
  const int64_t owned = DataManager::Instance()->GetUserItemCount(itemCode);
  if (shown != owned) label.SetText(Quillmark::TextExtension::ParseToCashFormat(owned));
  // With "1,200" shown and 1500 owned the result is 300; after spending down to 1000 it is -200.
  return owned - shown;
}

// The store's button event goes only with a store newly opened; an open one just switches.
void OpenStoreLogged(kSHOP_TYPE type, Quillmark::AppEventManager::kBUTTON_TYPE button) {
  // This must be asked before OpenStore, since afterwards a newly opened store could not be told
  // from one already there.
  if (!GameManager::Instance()->GetObject<UIStore>())
    Quillmark::AppEventManager::Instance()->ButtonEventLog(button);
  OpenStore(type);
}

}  // namespace

void UITopBar::VisitFields(engine::FieldVisitor& v) {
  SLayer::VisitFields(v);
  v.Field("m_ArrayOfLabelAsset", m_ArrayOfLabelAsset);
  v.Field("m_RootOfMail", m_RootOfMail);
  v.Field("m_RootOfNewMail", m_RootOfNewMail);
  v.Field("m_RootOfConfig", m_RootOfConfig);
  v.Field("kASSET_DIRECTION_DELAY", kASSET_DIRECTION_DELAY);
}

bool UITopBar::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  static const std::pair<const char*, void (UITopBar::*)()> kHandlers[] = {
      {"OnTouchDia", &UITopBar::OnTouchDia},
      {"OnTouchCoin", &UITopBar::OnTouchCoin},
      {"OnTouchMail", &UITopBar::OnTouchMail},
      {"OnTouchConfig", &UITopBar::OnTouchConfig}};
  for (const auto& [name, handler] : kHandlers) {
    if (method != name) continue;
    (this->*handler)();
    return true;
  }
  return false;
}

void UITopBar::Initialization() {
  SLayer::Initialization();
  IsEscapeEvent = false;
  IsTopCheckable = false;
  m_DicOfAsset.clear();
  // The order of the codes pairs them with the labels by index: the first label is dia, the second
  // coin. Spare labels are ignored and missing ones leave their counter out.
  const int32_t codes[] = {static_cast<int32_t>(kITEM::Dia), static_cast<int32_t>(kITEM::Coin)};
  for (size_t i = 0; i < std::size(codes) && i < m_ArrayOfLabelAsset.size(); ++i) {
    m_DicOfAsset.emplace_back(codes[i], m_ArrayOfLabelAsset[i]);
  }
  for (const auto& [code, label] : m_DicOfAsset) {
    if (ui::UILabel* shown = label.Get()) {
      // Amounts are written straight into the labels, so the first UpdateUI finds them equal and
      // does not float the whole balance as a gain.
      shown->SetText(Quillmark::TextExtension::ParseToCashFormat(
          DataManager::Instance()->GetUserItemCount(code)));
    }
  }
  UpdateMail();
  m_MergeConnection =
      DataManager::OnMergeNotice.Subscribe(BindToOwner(*this, [this](kMERGE_NOTICE notice) {
        if (notice == kMERGE_NOTICE::TopBarUpdateUI) UpdateUI();
        if (notice == kMERGE_NOTICE::TopBarUpdateMail) UpdateMail();
      }));
}

void UITopBar::Show() {
  // The base shows the layer first, because UpdateUI chooses between floating and silent catching
  // up by whether the bar is active.
  SLayer::Show();
  UpdateUI();
}

void UITopBar::UpdateUI() {
  if (IsActiveAndEnabled()) {
    StartTask(AssetDirection());
    return;
  }
  // A hidden bar runs no task: its counters take the amounts without floating them.
  for (const auto& [code, label] : m_DicOfAsset) {
    if (ui::UILabel* shown = label.Get()) CatchUp(code, *shown);
  }
}

void UITopBar::Notify(const Quillmark::EnumMessage& message) {
  const std::optional<kNOTIFY> notice = Quillmark::EnumExtension::Parse<kNOTIFY>(message);
  if (!notice) return;
  switch (*notice) {
    case kNOTIFY::UpdateUI:
      UpdateUI();
      break;
    case kNOTIFY::ShowUI:
      SetButtonsActive(true);
      break;
    case kNOTIFY::HideUI:
      SetButtonsActive(false);
      break;
    case kNOTIFY::UpdateMail:
      UpdateMail();
      break;
  }
}

void UITopBar::SetButtonsActive(bool active) {
  // Only the mail and config buttons are switched; the counters stay as they are.
  for (const engine::Ref<engine::GameObject>& root : {m_RootOfMail, m_RootOfConfig}) {
    if (engine::GameObject* button = root.Get()) button->SetActive(active);
  }
}

void UITopBar::UpdateMail() {
  const std::vector<Mail>& mails = DataManager::Instance()->UserData().MAIL;
  // One mail with OPEN_DT 0 is enough for the badge; an empty mailbox turns it off.
  const bool isNew =
      std::any_of(mails.begin(), mails.end(), [](const Mail& mail) { return mail.OPEN_DT == 0; });
  if (engine::GameObject* badge = m_RootOfNewMail.Get()) badge->SetActive(isNew);
}

engine::Task UITopBar::AssetDirection() {
  int changes = 0;
  for (const auto& [code, ref] : m_DicOfAsset) {
    ui::UILabel* label = ref.Get();
    if (!label) continue;
    // The amount is read when the counter's turn comes, not when the task starts. If another task
    // has caught this counter up during the wait, the change is 0 and is not floated twice.
    const int64_t change = CatchUp(code, *label);
    // CatchUp has already written the amount, so an inactive label is still correct and merely
    // gets no float.
    if (change == 0 || !label->IsActiveAndEnabled()) continue;
    ChangeAssetQty(code, label, change);
    ++changes;
    // With a delay of 0.4 the first change is followed by a wait of 0.4 seconds and the second by
    // 0.8. Counters without a change add no wait.
    engine::WaitSeconds wait(changes * kASSET_DIRECTION_DELAY);
    co_await wait;
  }
}

void UITopBar::ChangeAssetQty(int32_t itemCode, ui::UILabel* labelOfBefore, int64_t changeQty) {
  if (!labelOfBefore) return;
  // The float comes from the pool and is parented to the label's transform, so it appears at that
  // counter. If the pool yields none, only the effect is lost.
  auto* direction =
      Quillmark::PoolManager::Instance()->Pop<UIAssetDirection>(&labelOfBefore->transform());
  if (direction) direction->UpdateUI(itemCode, changeQty);
}

void UITopBar::OnTouchDia() {
  PlaySound(kSOUND::OPEN_SHOP);
  OpenStoreLogged(kSHOP_TYPE::Dia, Quillmark::AppEventManager::kBUTTON_TYPE::Dia);
}

void UITopBar::OnTouchCoin() {
  PlaySound(kSOUND::OPEN_SHOP);
  OpenStoreLogged(kSHOP_TYPE::Coin, Quillmark::AppEventManager::kBUTTON_TYPE::Coin);
}

void UITopBar::OnTouchMail() {
  PlaySound(kSOUND::OPEN_PAPER);
  Quillmark::AppEventManager::Instance()->ButtonEventLog(
      Quillmark::AppEventManager::kBUTTON_TYPE::Mail);
  GameManager::Instance()->Push<UIMail>(Constants::kPREFAB_UI_MAIL);
}

void UITopBar::OnTouchConfig() {
  PlaySound(kSOUND::OPEN_DOOR);
  Quillmark::AppEventManager::Instance()->ButtonEventLog(
      Quillmark::AppEventManager::kBUTTON_TYPE::Setting);
  GameManager::Instance()->Push<UIConfig>(Constants::kPREFAB_UI_CONFIG);
}
