/*
 * Fills a progress bar from the row index, then passes control back through the callback within
 * the same call, with or without a bar.
 */
#include "story/debug/UIDebug.h"

#include "engine/templates/Fields.h"

void UIDebug::VisitFields(engine::FieldVisitor& v) {
  UIBaseVNDebug::VisitFields(v);
  v.Field("m_SpriteOfProgress", m_SpriteOfProgress);
  v.Field("m_LabelOfIndex", m_LabelOfIndex);
  v.Field("m_LabelOfDirectionName", m_LabelOfDirectionName);
  v.Field("m_LabelOfSelectType", m_LabelOfSelectType);
}

void UIDebug::Initialization() {
  UIBaseVNDebug::Initialization();
  for (ui::UILabel* label :
       {m_LabelOfIndex.Get(), m_LabelOfDirectionName.Get(), m_LabelOfSelectType.Get()}) {
    if (label) label->gameObject().SetActive(false);
  }
}

void UIDebug::UpdateUI(const VNStoryData& row, int32_t highestIndex,
                       std::function<void()> callback) {
  // The check on highestIndex prevents a division by zero and leaves the fill as it was. Row 30 of
  // 120 fills 0.25.
  if (ui::UISprite* bar = m_SpriteOfProgress.Get(); bar && highestIndex > 0) {
    bar->SetFillAmount(static_cast<float>(row.INDEX) / static_cast<float>(highestIndex));
  }
  Show();
  if (callback) callback();
}
