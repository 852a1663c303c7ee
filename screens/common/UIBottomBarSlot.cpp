/*
 * Keeps one bottom-bar button in step with the screen it stands for, with m_IsSelect deciding
 * whether that screen is open. UpdateUI assigns the type and must run first, because the sound,
 * the analytics entry, the screen and the icon are all chosen from m_Type. A tap arrives by name
 * through InvokeMethod, asks the bar to drop its current selection, then calls IsSelect(true),
 * which opens the screen and reports back to the bar. Closing has no tap of its own: it happens
 * when a selected slot receives IsSelect(false).
 */
#include "screens/common/UIBottomBarSlot.h"

#include <optional>

#include "app/Constants.h"
#include "engine/resources/AssetIndex.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextManager.h"
#include "screens/bag/UIBag.h"
#include "screens/costume/UICostume.h"
#include "screens/lobby/UILobby.h"
#include "screens/shop/UIShop.h"
#include "screens/state/UIState.h"
#include "services/analytics/AppEventManager.h"

using Quillmark::GameManager;
using kBTN_TYPE = UIBottomBar::kBTN_TYPE;

namespace {

template <typename T>
void OpenOrClose(bool isOpen, const char* path) {
  // The path matters only for opening; closing finds the screen by its type T alone.
  if (isOpen) {
    GameManager::Instance()->Push<T>(path);
  } else {
    GameManager::Instance()->Pop<T>();
  }
}

// Opens or closes the button's screen; the lobby is shown or hidden instead.
void OpenOrCloseScreen(kBTN_TYPE type, bool isOpen) {
  switch (type) {
    case kBTN_TYPE::Lobby:
      if (isOpen) {
        GameManager::Instance()->Show<UILobby>();
      } else {
        GameManager::Instance()->Hide<UILobby>();
      }
      return;
    case kBTN_TYPE::State:
      return OpenOrClose<UIState>(isOpen, Constants::kPREFAB_UI_STATE);
    case kBTN_TYPE::Bag:
      return OpenOrClose<UIBag>(isOpen, Constants::kPREFAB_UI_BAG);
    case kBTN_TYPE::Shop:
      return OpenOrClose<UIShop>(isOpen, Constants::kPREFAB_UI_SHOP);
    case kBTN_TYPE::Costume:
      return OpenOrClose<UICostume>(isOpen, Constants::kPREFAB_UI_COSTUME);
  }
}

// The lobby yields no value, so selecting it adds nothing to the confirm sound that OnTouchBtn
// plays.
std::optional<kSOUND> OpeningSound(kBTN_TYPE type) {
  switch (type) {
    case kBTN_TYPE::State:
    case kBTN_TYPE::Shop:
      return kSOUND::OPEN_DOOR;
    case kBTN_TYPE::Bag:
    case kBTN_TYPE::Costume:
      return kSOUND::OPEN_BAG;
    case kBTN_TYPE::Lobby:
      break;
  }
  return std::nullopt;
}

// The lobby yields no value and its selection is not logged. The shop is logged under the name
// Store.
std::optional<Quillmark::AppEventManager::kBUTTON_TYPE> AnalyticsButton(kBTN_TYPE type) {
  using kBUTTON_TYPE = Quillmark::AppEventManager::kBUTTON_TYPE;
  switch (type) {
    case kBTN_TYPE::State:
      return kBUTTON_TYPE::State;
    case kBTN_TYPE::Bag:
      return kBUTTON_TYPE::Bag;
    case kBTN_TYPE::Costume:
      return kBUTTON_TYPE::Costume;
    case kBTN_TYPE::Shop:
      return kBUTTON_TYPE::Store;
    case kBTN_TYPE::Lobby:
      break;
  }
  return std::nullopt;
}

void PlaySound(kSOUND sound) {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, sound, 1);
}

}  // namespace

void UIBottomBarSlot::VisitFields(engine::FieldVisitor& v) {
  SObject::VisitFields(v);
  v.Field("m_SpriteOfIcon", m_SpriteOfIcon);
  v.Field("m_LabelOfBtn", m_LabelOfBtn);
  v.Field("m_RootOfSelect", m_RootOfSelect);
  v.Field("kICON_IMAGE_NAME", kICON_IMAGE_NAME);
  v.Field("kICON_SELECT_IMAGE_NAME", kICON_SELECT_IMAGE_NAME);
}

bool UIBottomBarSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchBtn") return false;
  OnTouchBtn();
  return true;
}

void UIBottomBarSlot::UpdateUI(kBTN_TYPE type) {
  m_Type = type;
  // Needs m_Type already set, since it ends in UpdateIcon, which builds the sprite name from the
  // type.
  IsSelect(false);
  if (ui::UILabel* label = m_LabelOfBtn.Get()) {
    // The enum's numeric values double as text codes, so renumbering kBTN_TYPE would change the
    // labels.
    label->SetText(Quillmark::TextManager::Instance()->GetBundleText(static_cast<int32_t>(type)));
  }
  Show();
}

void UIBottomBarSlot::OnTouchBtn() {
  UIBottomBar* bar = GameManager::Instance()->GetObject<UIBottomBar>();
  // Without a bar the tap still goes through; only a bar already on this type swallows it.
  if (bar && bar->Type() == m_Type) return;
  PlaySound(kSOUND::BUTTON_CONFIRM);
  // Sent while this slot is still unselected, so a deselection it triggers cannot close the screen
  // opened next.
  GameManager::Instance()->Notify<UIBottomBar>(UIBottomBar::kNOTIFY::DeactiveSelect);
  IsSelect(true);
}

void UIBottomBarSlot::IsSelect(bool isSelect) {
  // The old state is kept so that clearing a slot that was not selected closes nothing. Selecting
  // has no such check and repeats its log, sound and opening on each call.
  const bool wasSelected = m_IsSelect;
  m_IsSelect = isSelect;
  if (engine::GameObject* highlight = m_RootOfSelect.Get()) highlight->SetActive(isSelect);
  if (!isSelect && wasSelected) OpenOrCloseScreen(m_Type, false);
  if (isSelect) {
    if (auto button = AnalyticsButton(m_Type))
      Quillmark::AppEventManager::Instance()->ButtonEventLog(*button);
    if (std::optional<kSOUND> sound = OpeningSound(m_Type)) PlaySound(*sound);
    OpenOrCloseScreen(m_Type, true);
    // Comes after the flag is set and the screen is requested, so the bar reads the new state when
    // it reacts.
    GameManager::Instance()->Notify<UIBottomBar>(UIBottomBar::kNOTIFY::UpdateSelect);
  }
  UpdateIcon();
}

void UIBottomBarSlot::UpdateIcon() {
  ui::UISprite* icon = m_SpriteOfIcon.Get();
  if (!icon) return;
  const std::string type = engine::AsciiLower(engine::EnumName(m_Type));
  // For State the name becomes "state", giving "icon_state" or, when selected,
  // "icon_state_select". The atlas sprites must therefore be named in lower case.
  icon->SetSpriteName(FormatText(m_IsSelect ? kICON_SELECT_IMAGE_NAME : kICON_IMAGE_NAME, {type}));
  icon->MakePixelPerfect();
}

void UIBottomBarSlot::DisposeObject() {
  Quillmark::PoolManager::Instance()->Push<UIBottomBarSlot>({this});
}
