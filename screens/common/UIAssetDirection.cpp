/*
 * Shows one currency change as an icon and a signed amount, and goes back to its pool when
 * DisposeObject is invoked by name.
 */
#include "screens/common/UIAssetDirection.h"

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"

void UIAssetDirection::VisitFields(engine::FieldVisitor& v) {
  SObject::VisitFields(v);
  v.Field("m_SpriteOfIcon", m_SpriteOfIcon);
  v.Field("m_LabelOfQty", m_LabelOfQty);
}

bool UIAssetDirection::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "DisposeObject") return false;
  DisposeObject();
  return true;
}

void UIAssetDirection::UpdateUI(int32_t itemCode, int64_t qty) {
  if (ui::UISprite* icon = m_SpriteOfIcon.Get()) icon->SetSpriteName(std::to_string(itemCode));
  if (ui::UILabel* label = m_LabelOfQty.Get()) {
    // Only a positive amount needs its sign added: 50 becomes "+50", -50 already carries its
    // minus, and 0 stays "0".
    label->SetText((qty > 0 ? "+" : "") + std::to_string(qty));
  }
  Show();
}

void UIAssetDirection::DisposeObject() {
  Quillmark::PoolManager::Instance()->Push<UIAssetDirection>({this});
}
