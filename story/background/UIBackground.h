#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/media/Material.h"
#include "engine/templates/ComponentRegistry.h"
#include "story/background/UIBaseBackground.h"

// The game's background layer: puts the picture back to rest on every row, hides the
// screen effect when a background fade begins, and adds the game's directions (shadow,
// kept sides, shakings, blur and refraction). Framework codes go to the framework.
class UIBackground : public Quillmark::UIBaseBackground {
  QM_COMPONENT(UIBackground)

 public:
  QM_CLASS_ENUM_VALUES(kEFFECT, int32_t, (Shadow, 6), (KeepLeft, 16), (KeepRight, 20),
                       (Shaking, 21), (MediumShaking, 22), (StrongShaking, 23), (BlurOn, 25),
                       (BlurOff, 26), (RefractionOn, 27), (RefractionOff, 28),
                       (KeepLeftFadeOutIn, 29), (KeepRightFadeOutIn, 30))

  void VisitFields(engine::FieldVisitor& v) override;
  void Hide() override;
  void UpdateUI(VNBackgroundData& data, EndCallback endCallback) override;
  void FinishDirection() override;

  void TextureColor(float r, float g, float b);
  void TexturePosition(float x, float y);
  void MaterialSetFloat(const std::string& parameter, float value);
  void TextureRefresh();

  float kSHAKING_MIN = -5;
  float kSHAKING_MAX = 5;
  float kMEDIUM_SHAKING_MIN = -70;
  float kMEDIUM_SHAKING_MAX = 70;
  float kBLUR_MAX = 0.0014f;
  float kREFRACTION_MAX = 0.01f;
  engine::Color kSHADOW_COLOR{65, 65, 65, 1};

 private:
  engine::Task PlayGameDirection(kEFFECT effect);
  engine::Task UpdateShadow();
  engine::Task UpdateShaking(kEFFECT effect);
  engine::Task UpdateBlur(bool on);
  engine::Task UpdateKeepFadeOutIn(bool right);
  void UpdateRefraction(bool on);
  void UpdateKeepLeft();
  void UpdateKeepRight();
  void SetGameFinishedState(kEFFECT effect);
  void SetMaterial(const std::shared_ptr<engine::Material>& material);

  std::shared_ptr<engine::Material> m_MatBulr;
  std::shared_ptr<engine::Material> m_MatRefraction;
  std::string m_MatBulrName = "Blur";
  std::string m_MatRefractionName = "Refraction";
};
