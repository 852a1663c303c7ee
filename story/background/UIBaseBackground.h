#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "story/background/VNBackgroundParticleData.h"
#include "story/layers/UIBaseVNLayer.h"
#include "story/layers/ZoomDirection.h"
#include "story/records/VNBackgroundData.h"
#include "ui/UICamera.h"
#include "ui/UITexture.h"

namespace Quillmark {

class VNParticleObject;

// The story's background: one picture behind everything, loaded by name for each row,
// with the framework's directions (fades, flicker, camera tilt, zooms, turns, reset and
// sideways looks). The picture keeps its layout from row to row until a direction or a
// new picture changes it.
class UIBaseBackground : public UIBaseVNLayer {
 public:
  static constexpr float kLIMITED = -1;

  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  void Hide() override;
  void Initialization() override;
  void FinishDirection() override;

  virtual void UpdateUI(VNBackgroundData& data, EndCallback endCallback);
  virtual std::shared_ptr<engine::Texture> GetResource(const std::string& path) const;

  bool IsDefineEffect(const VNBackgroundData& data) const;
  // Loads and lays out the row's picture; with a callback, also ends the direction.
  void UpdateTexture(EndCallback endCallback = {});
  void UpdateParticle();
  void DisposeParticle();
  void DisposeDummyTexture();

  ui::UITexture* Texture() const { return m_Texture.Get(); }
  ui::UICamera* Camera() const { return m_Camera.Get(); }
  const std::optional<VNBackgroundData>& Data() const { return m_Data; }

  std::string kCAMERA_TAG = "MainCamera";
  std::string kBUNDLE_NAME = "BG";
  std::string kBUNDLE_PATH = "Textures/BG/{0}";
  float kDURATION = 1;
  float kZOOM_DELAY = 1;
  float kEXTREME_ZOOM_IN = 5;
  float kFLICKER_DELAY = 0.05f;
  float kLIMITED_ROTATE_TIME = 1;
  float kLOOK_CENTER_MOVE_SPEED = 0.45f;
  float kLOOK_WAIT_TIME = 0.3f;
  float kLOOK_LEFT_RIGHT_MOVE_SPEED = 0.7f;
  int32_t kIMAGE_MIN_WIDTH = 720;
  int32_t kIMAGE_MIN_HEIGHT = 1560;
  int32_t kINFERENCE_IMAGE_HEIGHT = 1560;

 protected:
  // The record's duration, or kDURATION for 0.
  float Duration() const;
  // Ends a direction that ran to its end: flag cleared, task forgotten, callback run.
  void EndDirection();
  // Puts the picture at rest: no material, opaque white, centred, scale 1, not turned.
  void ResetLayout();

  engine::Task UpdateFadeOut();
  engine::Task UpdateFadeIn();
  engine::Task UpdateFadeInOut();
  engine::Task UpdateFadeOutIn();
  engine::Task UpdateFlicker();
  engine::Task UpdateTilt();
  engine::Task UpdateHorizontalRotate();
  engine::Task UpdateVerticalRotate();
  engine::Task UpdateReset();
  engine::Task UpdateLookLeft();
  engine::Task UpdateLookRight();
  engine::Task UpdateLookAround();
  engine::Task UpdateCenterToLeftMove(float duration);
  engine::Task UpdateLeftToRightMove(float duration);
  engine::Task UpdateRightToCenterMove(float duration);

  engine::Ref<ui::UITexture> m_Texture;
  std::vector<VNBackgroundParticleData> m_Particles;
  engine::Ref<VNParticleObject> m_EnableParticle;
  std::optional<VNBackgroundData> m_Data;
  engine::Ref<ui::UITexture> m_DummyTexture;
  engine::Ref<ui::UICamera> m_Camera;
  std::vector<std::string> m_ListOfStretchTexture;
  std::vector<std::string> m_ListOfInferenceTexture;

 private:
  engine::Task PlayDirection(int32_t effect);
  engine::Task MoveX(float from, float to, float duration);
  engine::Task EndlessTurn(float engine::Vec3::*axis);
  void SetFinishedState(int32_t effect);
  void SetScale(float scale);
  ZoomSettings Zooms() const;
  float Width() const;
};

}  // namespace Quillmark
