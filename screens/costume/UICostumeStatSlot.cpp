/*
 * Fills one pooled line of a costume's stat list: INDEX is looked up as bundle text for the title,
 * QTY is printed as a plain number, and the line is then shown.
 */
#include "screens/costume/UICostumeStatSlot.h"

#include <string>

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/text/TextManager.h"

void UICostumeStatSlot::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_LabelOfTitle", m_LabelOfTitle);
  v.Field("m_LabelOfQty", m_LabelOfQty);
}

void UICostumeStatSlot::UpdateUI(const QtyData& stat) {
  if (m_LabelOfTitle)
    m_LabelOfTitle->SetText(Quillmark::TextManager::Instance()->GetBundleText(stat.INDEX));
  if (m_LabelOfQty) m_LabelOfQty->SetText(std::to_string(stat.QTY));
  Show();
}

void UICostumeStatSlot::DisposeObject() {
  Quillmark::PoolManager::Instance()->Push<UICostumeStatSlot>({this});
}
