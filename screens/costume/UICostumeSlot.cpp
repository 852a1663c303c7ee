/*
 * Drives one costume entry through three toggled objects: the worn mark, the owned mark and the
 * price. UpdateUI clears both flags, after which IsEquip and IsObtained set them for the new item.
 * Taps arrive by name through InvokeMethod, and DisposeObject pushes the slot back to its pool.
 */
#include "screens/costume/UICostumeSlot.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "screens/costume/UICostume.h"

void UICostumeSlot::VisitFields(engine::FieldVisitor& v) {
  BaseItemSlot::VisitFields(v);
  v.Field("m_RootOfEquip", m_RootOfEquip);
  v.Field("m_RootOfObtained", m_RootOfObtained);
  v.Field("m_RootOfPrice", m_RootOfPrice);
}

bool UICostumeSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchSlot") return false;
  OnTouchSlot();
  return true;
}

void UICostumeSlot::UpdateUI(int32_t itemCode, int32_t qty, bool isActiveSelect,
                             Callback callback) {
  BaseItemSlot::UpdateUI(itemCode, qty, isActiveSelect, std::move(callback));
  // IsEquip goes first because IsObtained reads m_IsEquip: with a leftover true it would not touch
  // the owned mark.
  IsEquip(false);
  IsObtained(false);
}

void UICostumeSlot::OnTouchSlot() {
  if (!m_IsActiveSelect) return;
  Quillmark::GameManager* screens = Quillmark::GameManager::Instance();
  screens->Notify<UICostume>(UICostume::kNOTIFY::PlayParticle);
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::CUSTUME_TOUCH, 1.0f);
  // Sent before IsSelect(true); in the other order the clearing would also undo the selection made
  // here.
  screens->Notify<UICostume>(UICostume::kNOTIFY::DeactiveSelect);
  IsSelect(true);
}

void UICostumeSlot::IsEquip(bool value) {
  m_IsEquip = value;
  if (m_RootOfEquip) m_RootOfEquip->SetActive(value);
  // Only true touches the owned mark; after IsEquip(false) it takes an IsObtained call to show it
  // again.
  if (value && m_RootOfObtained) m_RootOfObtained->SetActive(false);
}

void UICostumeSlot::IsObtained(bool value) {
  m_IsObtained = value;
  if (!m_IsEquip && m_RootOfObtained) m_RootOfObtained->SetActive(value);
  if (m_RootOfPrice) m_RootOfPrice->SetActive(!value);
}

void UICostumeSlot::DisposeObject() {
  BaseItemSlot::DisposeObject();
  Quillmark::PoolManager::Instance()->Push<UICostumeSlot>({this});
}
