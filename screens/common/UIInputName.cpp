/*
 * Takes the player's name from an input field through validation, a yes/no question and a network
 * request, and closes only once the request's callback runs. Initialization fills the field with
 * any stored name and subscribes to its changes, which toggle the placeholder label. The back key
 * closes the layer only if a name is already stored. Validation works on UTF-16 units, so the
 * length limits count characters and not bytes.
 */
#include "screens/common/UIInputName.h"

#include <optional>

#include "data/store/DataManager.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextManager.h"
#include "framework/widgets/UIToast.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketToast.h"
#include "screens/config/UIConfig.h"
#include "ui/UIInput.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"

namespace {

std::string BundleText(int32_t code) {
  return Quillmark::TextManager::Instance()->GetBundleText(code);
}

// The text as 16-bit units; none when it is not valid UTF-8. Characters beyond the basic
// plane become their surrogate pairs, which no name may hold.
std::optional<std::u16string> ToUtf16(std::string_view text) {
  std::u16string units;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the sequence length; 0 marks a continuation byte or another
    // byte that cannot start a character.
    const size_t length = lead < 0x80             ? 1
                          : (lead & 0xE0) == 0xC0 ? 2
                          : (lead & 0xF0) == 0xE0 ? 3
                          : (lead & 0xF8) == 0xF0 ? 4
                                                  : 0;
    // The second test stops a sequence cut off at the end of the text from being read past its
    // last byte.
    if (length == 0 || at + length > text.size()) return std::nullopt;
    // The shift leaves just the payload bits of the lead byte. For EA B0 80 the value goes 0xA,
    // 0x2B0, 0xAC00, the first Hangul syllable.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      value = (value << 6) | (next & 0x3F);
    }
    at += length;
    if (value < 0x10000) {
      units += static_cast<char16_t>(value);
    } else {
      // U+1F600 leaves 0xF600 and becomes D83D DE00. Both halves fall outside the ranges of
      // GetValidateChar, so such a name is refused.
      value -= 0x10000;
      units += static_cast<char16_t>(0xD800 + (value >> 10));
      units += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
    }
  }
  return units;
}

void ShowToastText(const std::string& text) {
  Quillmark::UIToast* toast = Quillmark::PoolManager::Instance()->Pop<Quillmark::UIToast>();
  // With no toast from the pool the message is dropped and the caller carries on.
  if (!toast) return;
  toast->Show(
      text,
      [] { Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::TOAST, 1.0f); },
      0);
}

}  // namespace

void UIInputName::VisitFields(engine::FieldVisitor& v) {
  SLayer::VisitFields(v);
  v.Field("m_InputOfName", m_InputOfName);
  v.Field("m_LabelOfPlaceholder", m_LabelOfPlaceholder);
  v.Field("m_SpriteOfBG", m_SpriteOfBG);
  v.Field("kDEFAULT_BG_IMAGE_NAME", kDEFAULT_BG_IMAGE_NAME);
  v.Field("kCONFIG_BG_IMAGE_NAME", kCONFIG_BG_IMAGE_NAME);
  v.Field("kCONFIG_BG_ALPHA", kCONFIG_BG_ALPHA);
}

bool UIInputName::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method == "OnTouchConfirm") {
    OnTouchConfirm();
    return true;
  }
  if (method == "OnEscapeEvent") {
    OnEscapeEvent();
    return true;
  }
  return false;
}

void UIInputName::Initialization() {
  if (ui::UISprite* background = m_SpriteOfBG.Get()) {
    // Opened over the settings screen, the layer uses the translucent background; otherwise the
    // opaque default.
    const bool overSettings = Quillmark::GameManager::Instance()->HasKey<UIConfig>();
    background->SetSpriteName(overSettings ? kCONFIG_BG_IMAGE_NAME : kDEFAULT_BG_IMAGE_NAME);
    background->SetAlpha(overSettings ? kCONFIG_BG_ALPHA : 1.0f);
  }
  SLayer::Initialization();
  m_Placeholder = BundleText(kTEXT_PLACEHOLDER);
  if (m_LabelOfPlaceholder) m_LabelOfPlaceholder->SetText(m_Placeholder);
  if (ui::UIInput* input = m_InputOfName.Get()) {
    const std::string& name = DataManager::Instance()->UserData().NAME;
    // Set before the subscription below, so the ShowPlaceholder call at the end brings the label
    // in line with it.
    if (!name.empty()) input->SetValue(name);
    m_ChangeConnection = input->OnChange().Subscribe(
        Quillmark::BindToOwner(*this, [this](const std::string&) { ShowPlaceholder(); }));
  }
  ShowPlaceholder();
}

void UIInputName::DisposeObject() {
  // Disconnected before the base disposal, so later edits of the field no longer reach this layer.
  m_ChangeConnection.Disconnect();
  SLayer::DisposeObject();
}

void UIInputName::ShowPlaceholder() {
  const ui::UIInput* input = m_InputOfName.Get();
  if (m_LabelOfPlaceholder)
    m_LabelOfPlaceholder->gameObject().SetActive(input && input->Value().empty());
}

void UIInputName::OnEscapeEvent() {
  if (!DataManager::Instance()->UserData().NAME.empty()) {
    Quillmark::GameManager::Instance()->Pop(this);
    return;
  }
  ShowToastWithEffect(kTEXT_NAME_REQUIRED);
}

// Of the Hangul letters standing alone only the consonants 0x3131 to 0x314E pass; the vowels start
// at 0x314F and are refused. Whole syllables are 0xAC00 to 0xD7A3.
char16_t UIInputName::GetValidateChar(char16_t c) {
  const bool allowed = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                       (c >= u'0' && c <= u'9') || (c >= 0x3131 && c <= 0x314E) ||
                       (c >= 0xAC00 && c <= 0xD7A3);
  return allowed ? c : 0;
}

bool UIInputName::IsValidate(const std::string& text) {
  ui::UIInput* input = m_InputOfName.Get();
  if (!input) return false;
  if (text.empty()) input->SetValue(m_Placeholder);
  const std::optional<std::u16string> value = ToUtf16(input->Value());
  // The length is taken from the field's current value, while the characters below come from the
  // argument. Two Hangul syllables are six bytes but two units, so they just reach the minimum.
  if (!value || value->size() < kMIN_LENGTH || value->size() > kMAX_LENGTH) return false;
  const std::optional<std::u16string> tapped = ToUtf16(text);
  if (!tapped) return false;
  for (char16_t c : *tapped) {
    if (GetValidateChar(c) == 0) return false;
  }
  return true;
}

void UIInputName::OnTouchConfirm() {
  ui::UIInput* input = m_InputOfName.Get();
  if (!input) return;
  if (!IsValidate(input->Value())) {
    ShowToastWithEffect(kTEXT_INVALID);
    return;
  }
  // Read after IsValidate, which may have put the placeholder into the field. The copy also keeps
  // the name asked about and the name sent the same if the field changes meanwhile.
  const std::string name = input->Value();
  Quillmark::PopupManager::Instance()->ShowYesNoPopup(
      FormatText(BundleText(kTEXT_CONFIRM), {name}),
      Quillmark::BindToOwner(*this, [this, name] { StoreName(name); }), {});
}

void UIInputName::StoreName(const std::string& name) {
  NetworkManager::Instance()->ReqInputName(
      name, Quillmark::BindToOwner(*this, [this, name] {
        ShowToastText(FormatText(BundleText(kTEXT_STORED), {name}));
        Quillmark::GameManager::Instance()->Pop(this);
      }));
}
