/*
 * Adds an equipped mark, a sortable object name and exclusive selection to the base item slot.
 * UpdateUI runs the base setup first and always leaves the slot unequipped, so a caller sets the
 * mark afterwards.
 */
#include "screens/common/UIItemSlot.h"

#include <utility>

#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/templates/Fields.h"
#include "engine/util/Enum.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/kBUNDLE.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/kSOUND.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextManager.h"
#include "screens/bag/UIBag.h"

namespace {

constexpr int32_t kSLOT_NAME_TEXT = 1538;

}  // namespace

void UIItemSlot::VisitFields(engine::FieldVisitor& v) {
  BaseItemSlot::VisitFields(v);
  v.Field("m_RootOfEquip", m_RootOfEquip);
}

bool UIItemSlot::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnTouchSlot") return false;
  OnTouchSlot();
  return true;
}

void UIItemSlot::UpdateUI(int32_t itemCode, int32_t qty, bool isActiveSelect, Callback callback) {
  BaseItemSlot::UpdateUI(itemCode, qty, isActiveSelect, std::move(callback));
  // The name combines the item type's enum name with the stored date, so changing either the
  // enum's names or text 1538 changes how slots sort.
  const std::string typeName(engine::EnumName(TableManager::Instance()->GetItemTypeData(itemCode)));
  const std::string date = std::to_string(DataManager::Instance()->GetUserItemDT(itemCode));
  const std::string format = Quillmark::TextManager::Instance()->GetBundleText(kSLOT_NAME_TEXT);
  CacheGameObject().SetName(FormatText(format, {typeName, date}));
  // A slot from the pool may still carry the mark of the item it showed before.
  IsEquip(false);
}

void UIItemSlot::OnTouchSlot() {
  // Slots set up without selection stop here, before any sound or message to the bag.
  if (!m_IsActiveSelect) return;
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1.0f);
  Quillmark::GameManager::Instance()->Notify<UIBag>(UIBag::kNOTIFY::DeactiveSelect);
  // The flag is read after the bag has cleared its selections. A slot that was already selected is
  // false by now, so tapping it again selects it again instead of switching it off.
  IsSelect(!m_IsSelect);
}

void UIItemSlot::IsEquip(bool value) {
  m_IsEquip = value;
  if (m_RootOfEquip) m_RootOfEquip->SetActive(value);
}

void UIItemSlot::DisposeObject() {
  BaseItemSlot::DisposeObject();
  Quillmark::PoolManager::Instance()->Push<UIItemSlot>({this});
}
