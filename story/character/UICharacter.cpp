/*
 * Passes the row to the base layer, then highlights each slot whose character code equals the
 * speaker's and sets the others back. The highlight comes last because a slot's own UpdateUI sets
 * its panel depth and would undo it.
 */
#include "story/character/UICharacter.h"

#include "story/character/UICharacterSlot.h"

void UICharacter::UpdateUI(std::vector<VNCharacterData>& list, int32_t nameCode,
                           EndCallback endCallback) {
  m_NameCode = nameCode;
  UIBaseCharacter::UpdateUI(list, nameCode, std::move(endCallback));
  for (const engine::Ref<Quillmark::UIBaseCharacterSlot>& slot : m_List) {
    if (auto* game = dynamic_cast<UICharacterSlot*>(slot.Get())) {
      game->UpdateTalkingEffect(game->GetCharacterCode() == m_NameCode);
    }
  }
}

bool UICharacter::IsRight(int32_t nameCode) const {
  for (const engine::Ref<Quillmark::UIBaseCharacterSlot>& slot : m_List) {
    const auto* game = dynamic_cast<const UICharacterSlot*>(slot.Get());
    if (game && game->GetCharacterCode() == nameCode &&
        game->GetCharacterPos() == VNCharacterData::kPOSITION::Right) {
      return true;
    }
  }
  return false;
}
