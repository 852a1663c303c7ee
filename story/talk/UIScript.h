/*
 * Declares the game's talk box on top of the base typewriter, with the layout values and scene
 * references its overrides read. The values are instance fields with defaults, and VisitFields
 * offers each of them to the visitor, so a template can arrange the box differently without a
 * change of code.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "story/talk/UIBaseScript.h"
#include "ui/UISprite.h"
#include "ui/UITexture.h"

// The game's talk box: the line in the current language with the player's name in it,
// three layouts (plain, beside a face chip, the schedule balloon) and a backlog entry for
// each line shown outside a skip.
class UIScript : public Quillmark::UIBaseScript {
  QM_COMPONENT(UIScript)

 public:
  // Notify acts on ChangeEndTypingDelay alone; the other two pass through it without effect.
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (ChangeEndTypingDelay, 0), (EnableDefaultDelay, 1),
                       (EnablePrologueDelay, 2))

  void VisitFields(engine::FieldVisitor& v) override;
  void Notify(const Quillmark::EnumMessage& message) override;
  void UpdateUI(VNScriptData& data, bool isSkip, EndCallback endCallback) override;

  engine::Vec2 kDEFAULT_TALK_BOX_POS{-270, 150};
  engine::Vec2 kDEFAULT_TALK_BOX_NAME_POS{-303, 180};
  // With 0 here or in the height, PlaceLabels leaves the label's size alone; the torso pair below
  // follows the same rule.
  int32_t kDEFAULT_TALK_BOX_SIZE_WIDTH = 600;
  int32_t kDEFAULT_TALK_BOX_SIZE_HEIGHT = 180;
  engine::Vec2 kTORSO_TALK_BOX_POS{-130, 150};
  engine::Vec2 kTORSO_TALK_BOX_NAME_POS{-130, 180};
  int32_t kTORSO_TALK_BOX_SIZE_WIDTH = 416;
  int32_t kTORSO_TALK_BOX_SIZE_HEIGHT = 180;
  // UpdateTorso puts the face chip code in for "{0}".
  std::string kTORSO_IMAGE_PATH = "FaceChip/{0}";
  engine::Color kUSER_FONT_COLOR{1, 1, 1, 1};
  engine::Color kOTHER_FONT_COLOR{0, 0, 0, 1};
  // Left and right name the side on which the speaker stands, not the sign of x: the left balloon
  // sits at x 105 and the right one at -105.
  engine::Vec2 kSCHEDULE_SCRIPT_LEFT_POS{105, -328};
  engine::Vec2 kSCHEDULE_SCRIPT_LABEL_LEFT_POS{-170, -328};
  engine::Vec2 kSCHEDULE_NAME_LEFT_POS{-205, 180};
  engine::Vec2 kSCHEDULE_NAME_RIGHT_POS{-243, 180};
  engine::Vec2 kSCHEDULE_SCRIPT_RIGHT_POS{-105, 133};
  engine::Vec2 kSCHEDULE_SCRIPT_LABEL_RIGHT_POS{-210, 133};
  std::string kSCHEDULE_SCRIPT_USER_BG_IMAGE_NAME = "balloon2";
  std::string kSCHEDULE_SCRIPT_OTHER_BG_IMAGE_NAME = "balloon1";

 protected:
  std::string GetText(const VNScriptData& data) const override;
  void UpdateName(const VNScriptData& data) override;
  void UpdateTalkBox(const VNScriptData& data) override;
  void UpdateTorso(int32_t faceChip) override;
  ui::UILabel* GetLabelWithType(const VNScriptData& data) const override;

 private:
  std::string SpeakerName(int32_t nameCode) const;
  void UpdateScheduleBalloon(const VNScriptData& data);
  void PlaceLabels(engine::Vec2 namePos, engine::Vec2 textPos, int32_t width, int32_t height);

  engine::Ref<engine::GameObject> m_RootOfTorso;
  engine::Ref<ui::UITexture> m_TextureOfTorso;
  engine::Ref<ui::UISprite> m_SpriteOfTalkBoxBG;
  engine::Ref<ui::UILabel> m_LabelOfScheduleScriptName;
  engine::Ref<engine::GameObject> m_RootOfScheduleScript;
  engine::Ref<engine::Transform> m_TransOfScheduleName;
  // Receives the typed text on schedule rows in place of the base class's labels.
  engine::Ref<ui::UILabel> m_LabelOfScheduleScript;
  engine::Ref<ui::UISprite> m_SpriteScheduleScriptBG;
  engine::Ref<engine::GameObject> m_RootOfScript;
};
