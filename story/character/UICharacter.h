#pragma once

#include <cstdint>
#include <vector>

#include "engine/templates/ComponentRegistry.h"
#include "story/character/UIBaseCharacter.h"
#include "story/talk/SpeakerPlacement.h"

// The game's character layer: the row's speaker stands forward (deeper panel, larger,
// untinted), the others step back, and the talk box asks whether the speaker is on the right.
class UICharacter : public Quillmark::UIBaseCharacter, public Quillmark::SpeakerPlacement {
  QM_COMPONENT(UICharacter)

 public:
  void UpdateUI(std::vector<VNCharacterData>& list, int32_t nameCode,
                EndCallback endCallback) override;
  bool IsRight(int32_t nameCode) const override;
  bool IsRight() const { return IsRight(m_NameCode); }

 private:
  int32_t m_NameCode = 0;
};
