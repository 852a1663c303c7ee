/*
 * Displays one stat as an icon, a title, a sign and an amount. UpdateUI ties the row to a stat,
 * and Qty then sets the amount and decides whether the row is visible.
 */
#include "screens/common/UIItemStatSlot.h"

#include <cstdlib>
#include <string>

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/text/TextManager.h"

void UIItemStatSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_SpriteOfStat", m_SpriteOfStat);
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
  v.Field("m_LabelOfSymbol", m_LabelOfSymbol);
  v.Field("m_LabelOfQty", m_LabelOfQty);
}

void UIItemStatSlot::UpdateUI(int32_t index) {
  m_Index = index;
  if (m_LabelOfTitle) {
    // The index is both the text code of the title and the name of the sprite.
    m_LabelOfTitle->SetText(Quillmark::TextManager::Instance()->GetBundleText(index));
  }
  if (m_SpriteOfStat) m_SpriteOfStat->SetSpriteName(std::to_string(index));
  Show();
}

void UIItemStatSlot::Qty(int32_t value) {
  m_Qty = value;
  if (value == 0) {
    Hide();
    return;
  }
  // Sign and amount have separate labels: -5 becomes "-" and "5", so the minus is not printed
  // twice.
  if (m_LabelOfSymbol) m_LabelOfSymbol->SetText(value > 0 ? "+" : "-");
  if (m_LabelOfQty) m_LabelOfQty->SetText(std::to_string(std::abs(value)));
  Show();
}

void UIItemStatSlot::DisposeObject() {
  Quillmark::PoolManager::Instance()->Push<UIItemStatSlot>({this});
}
