/*
 * Looks up the template's text code in the local or bundle table on waking, so that table must be
 * loaded before the template is created.
 */
#include "framework/text/TextInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/templates/Fields.h"
#include "framework/text/TextManager.h"

namespace Quillmark {

void TextInitializer::VisitFields(engine::FieldVisitor& visitor) {
  SObject::VisitFields(visitor);
  visitor.Field("m_Label", m_Label);
  visitor.Field("m_TextCode", m_TextCode);
  visitor.Field("m_Type", m_Type);
}

void TextInitializer::Awake() {
  if (ui::UILabel* label = m_Label.Get()) {
    TextManager* texts = TextManager::Instance();
    label->SetText(m_Type == kTYPE::Local ? texts->GetLocalText(m_TextCode)
                                          : texts->GetBundleText(m_TextCode));
  }
  // Runs even without a label, and last, so no member is used after the removal.
  CacheGameObject().RemoveComponent(this);
}

}  // namespace Quillmark
