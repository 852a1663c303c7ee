/*
 * Shows one provider's numbered title and character picture, and turns a tap into that provider's
 * event. UpdateUI must set the type before the row is tapped, or OnTouch acts on the type left
 * from earlier use.
 */
#include "screens/common/UIFreeChargeSlot.h"

#include <cstdint>

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/text/TextManager.h"
#include "screens/common/TapjoyOfferwall.h"

namespace {

constexpr int32_t kTEXT_TITLE = 1608;

// The enum's number is visible to the player and part of a sprite name: value 1 would give a title
// ending in " 1" and "freecharge_char1".
std::string TypeNumber(kOFFERWALL_TYPE type) {
  return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

void UIFreeChargeSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
  v.Field("m_SpriteOfCharacter", m_SpriteOfCharacter);
  v.Field("kSPRITE_NAME", kSPRITE_NAME);
}

bool UIFreeChargeSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouch") return false;
  OnTouch();
  return true;
}

std::string UIFreeChargeSlot::GetSpriteName() const {
  return kSPRITE_NAME + TypeNumber(m_Type);
}

void UIFreeChargeSlot::UpdateUI(kOFFERWALL_TYPE type) {
  // Stored before the sprite is set, because GetSpriteName reads m_Type and not the argument.
  m_Type = type;
  if (ui::UILabel* title = m_LabelOfTitle.Get()) {
    title->SetText(Quillmark::TextManager::Instance()->GetBundleText(kTEXT_TITLE) + " " +
                   TypeNumber(type));
  }
  if (ui::UISprite* character = m_SpriteOfCharacter.Get()) {
    character->SetSpriteName(GetSpriteName());
    character->MakePixelPerfect();
  }
  Show();
}

void UIFreeChargeSlot::OnTouch() {
  // A new provider needs a case here; without one its row ignores the tap.
  switch (m_Type) {
    case kOFFERWALL_TYPE::TAPJOY:
      TapjoyEvent();
      break;
    case kOFFERWALL_TYPE::CARROT:
      CarrotEvent();
      break;
  }
}

void UIFreeChargeSlot::TapjoyEvent() {
  ShowTapjoyOfferwall(*this);
}

void UIFreeChargeSlot::DisposeObject() {
  Quillmark::PoolManager::Instance()->Push<UIFreeChargeSlot>({this});
}
