#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/Animation.h"
#include "engine/templates/ComponentRegistry.h"
#include "story/character/UIBaseCharacterSlot.h"
#include "ui/UIPanel.h"
#include "ui/UISprite.h"

namespace Quillmark {
class VNScriptInterpreter;
}

// The game's character: speaker highlight, the player's costume, emotion marks, blinking
// and lip movement while a line types, and the game's own directions.
class UICharacterSlot : public Quillmark::UIBaseCharacterSlot {
  QM_COMPONENT(UICharacterSlot)

 public:
  QM_CLASS_ENUM_VALUES(kEFFECT, int32_t, (Reverse, 3), (Damage, 5), (Pulse, 6), (AppearLeft, 17),
                       (AppearRight, 18), (DisappearLeft, 19), (DisappearRight, 20), (BlurOn, 25),
                       (BlurOff, 26), (HologramOn, 27), (HologramOff, 28))
  QM_CLASS_ENUM_VALUES(kANIMATION, int32_t, (Damage, 0), (Eyes, 1), (Mouth, 2))

  void VisitFields(engine::FieldVisitor& v) override;

  void DisposeObject() override;
  void UpdateUI(const VNCharacterData& data, int32_t depth) override;
  void UpdateCostume() override;
  void FinishDirection() override;
  void UpdatePosition() override;

  void UpdateTalkingEffect(bool isEnable);
  // The player's emotion as the face of the player's character.
  void UpdateState();
  // Shows the costume picture of an item code (nothing when it shows already).
  void SetCostume(int32_t itemCode);
  int32_t Costume() const;
  void SetFace(int32_t face);
  int32_t Face() const { return m_Data ? m_Data->FACE : 0; }
  int32_t Depth() const { return m_Panel ? m_Panel->Depth() : 0; }
  void SetDepth(int32_t depth);
  int32_t GetCharacterCode() const { return m_Data ? m_Data->CODE : 0; }
  VNCharacterData::kPOSITION GetCharacterPos() const {
    return m_Data ? m_Data->POSITION : VNCharacterData::kPOSITION::Center;
  }
  void TextureScale(float scale);
  // The schedule layout (lowered, smaller); UpdateUI sets it from the playing story.
  void SetSchedule(bool isSchedule) { m_IsSchedule = isSchedule; }

  ui::UITexture* CostumeWidget() const { return m_TextureOfCostume.Get(); }
  engine::GameObject* EyesRoot() const { return m_RootOfEyes.Get(); }
  engine::GameObject* MouthRoot() const { return m_RootOfMouth.Get(); }
  engine::GameObject* EmotionsRoot() const { return m_RootOfEmotions.Get(); }
  engine::Animation* Clips() const { return m_Animation.Get(); }
  ui::UIWidget* ScalePivot() const { return m_WidgetOfScalePivot.Get(); }

  float kAPPEAR_SPEED = 2;
  float kBLUR_BODY_MAX = 0.004f;
  float kHOLOGRAM_MAX = 0.9f;
  std::string kEMOTION_IMAGE_PATH = "emotion{0}_{1}";
  int32_t kTALKING_PANEL_DEPTH = 4;
  float kTALKING_SCALE = 1.2f;
  engine::Color kTALKING_COLOR{1, 1, 1, 1};
  int32_t kNON_TALKING_PANEL_DEPTH = 1;
  float kNON_TALKING_SCALE = 1;
  engine::Color kNON_TALKING_COLOR{137 / 255.0f, 137 / 255.0f, 137 / 255.0f, 1};
  float kSCHEDULE_TALKING_SCALE = 0.8f;
  float kSCHEDULE_NON_TALKING_SCALE = 0.7f;
  engine::Vec2 kSCHEDULE_POS{0, -200};

 protected:
  void Update() override;

 private:
  void UpdateEmotions();
  void UpdateCustomEffect();
  engine::Task PlayCustomDirection(kEFFECT effect);
  void ApplyCustomEndState(kEFFECT effect);
  void AnimEyesPlay();
  void StopBlink();
  // Tints body, eyes, mouth, costume and face; keepAlpha leaves each alpha as it is.
  void Tint(engine::Color color, bool keepAlpha);
  void SetFigureMaterial(const std::shared_ptr<engine::Material>& material);
  void SetFigureAlpha(float alpha);
  engine::Vec3 SlideEnd(kEFFECT effect) const;
  bool IsFigureMaterial() const;
  bool IsTyping() const;
  bool IsClipPlaying(kANIMATION clip) const;

  engine::Ref<ui::UIPanel> m_Panel;
  engine::Ref<engine::GameObject> m_RootOfEmotions;
  std::vector<engine::Ref<ui::UISprite>> m_ArrayOfSpriteEmotions;
  std::string m_MatBodyBlur;
  std::string m_MatHologram;
  engine::Ref<engine::Animation> m_Animation;
  engine::Ref<ui::UITexture> m_TextureOfCostume;
  engine::Ref<ui::UIWidget> m_WidgetOfScalePivot;
  int32_t m_FaceNum = 0;
  engine::TaskId m_EyesCoroutine = 0;
  bool m_IsSchedule = false;
  engine::Vec3 m_SlideStart;
  engine::Vec3 m_SlideEnd;
  // Found when the slot is shown so the per-frame step needs no scene search; reads as none
  // once the interpreter is destroyed.
  engine::Ref<Quillmark::VNScriptInterpreter> m_Interpreter;
};
