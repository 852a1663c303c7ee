#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SObject.h"
#include "story/records/VNScriptData.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"
#include "ui/UITexture.h"

// One backlog line. A new speaker gets the face chip and name (the player's picture and
// name for the player); a continuing speaker only the text. The player's lines and
// narration sit on the right, everybody else's on the left.
class UIStoryLogSlot : public Quillmark::SObject {
  QM_COMPONENT(UIStoryLogSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  // prevCharCode: NAME_CODE of the line before (0 when none).
  void UpdateUI(const VNScriptData& data, int32_t prevCharCode);
  // Back into the pool, laid out as new.
  void DisposeObject() override;

  float Height() const;
  const VNScriptData& ScriptData() const { return m_ScriptData; }

  engine::Vec3 m_kUSER_TEXT_POS{330, 0, 0};
  engine::Vec3 m_kCHARACTER_TEXT_POS{-330, 0, 0};
  engine::Vec3 kLOG_SCALE{0.67f, 0.67f, 0};
  std::string kNORMAL_TEXT_BG_IMAGE_NAME = "log_text_box";
  std::string kNORMAL_TEXT_BB_CODE = "FFFFFF";
  std::string kMONOLOGUE_TEXT_BB_CODE = "737687";
  std::string kMONOLOGUE_TEXT_BG_IMAGE_NAME = "log_text_box02";

 private:
  // The line in the current language, as the story interpreter reads it.
  std::string LineText(const VNScriptData& data) const;
  void ShowNewSpeaker();
  void ShowContinuation();
  void ShowPlayerForm(const std::string& colour);
  void ShowCharacterLine();
  void SetFrame(const std::string& spriteName);
  // "[c]line[-]", the player's name (escaped) standing for "{0}".
  std::string ColouredLine(const std::string& colour) const;
  void ScaleToLog(ui::UIWidget* widget);

  engine::Ref<engine::GameObject> m_RootOfCharacter;
  engine::Ref<ui::UITexture> m_TextureOfCharacter;
  engine::Ref<ui::UILabel> m_LabelOfCharacterName;
  engine::Ref<ui::UILabel> m_LabelOfText;
  engine::Ref<ui::UITexture> m_TextureOfUser;
  engine::Ref<ui::UILabel> m_LabelOfUserName;
  engine::Ref<engine::GameObject> m_RootOfUser;
  engine::Ref<ui::UISprite> m_SpriteOfTextBG;
  VNScriptData m_ScriptData;
};
