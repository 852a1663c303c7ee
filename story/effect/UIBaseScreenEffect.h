#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/media/Animation.h"
#include "engine/render/Texture.h"
#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNScreenData.h"
#include "ui/UICamera.h"
#include "ui/UITexture.h"

namespace Quillmark {

// The story's full-screen effect: a picture over the scene with the framework's
// directions (fades, flicker, an animated flash, a bounce) and a shaking of the story
// camera. Nothing waits for it: the row goes on beside its direction.
class UIBaseScreenEffect : public UIBaseVNLayer {
 public:
  static constexpr float kLIMITED = -1;

  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  void Hide() override;
  void FinishDirection() override;

  virtual void UpdateUI(VNScreenData& data);
  virtual std::shared_ptr<engine::Texture> GetResource(const std::string& path) const;

  // The story camera, looked up by kCAMERA_TAG on first use.
  ui::UICamera* MainCamera();
  bool IsDefinefEffect(const VNScreenData& data) const;
  void UpdateTexture();
  ui::UITexture* Texture() const { return m_Texture.Get(); }

  std::string kCAMERA_TAG = "MainCamera";
  std::string kBUNDLE_NAME = "ScreenEffect";
  std::string kBUNDLE_PATH = "Textures/ScreenEffect/{0}";
  float kDURATION = 1;
  float kBOUNCE_SCALE = 1.5f;
  float kFLICKER_DELAY = 0.05f;
  // Resource path of the FlashOut clip.
  std::string kFLASH_OUT_CLIP;

 protected:
  float Duration() const;
  void EndDirection();
  void SetAlpha(float alpha);
  // Puts the camera back where the story leaves it.
  void ResetCamera();
  std::string FlashOutClipName() const;

  engine::Ref<engine::Animation> m_Animation;
  bool m_IsUseAnimation = false;
  engine::Ref<ui::UITexture> m_Texture;
  engine::Ref<ui::UICamera> m_Camera;
  std::optional<VNScreenData> m_Data;

 private:
  engine::Task PlayDirection(VNScreenData::kEFFECT effect);
  engine::Task UpdateFadeOut();
  engine::Task UpdateFadeIn();
  engine::Task UpdateFadeInOut();
  engine::Task UpdateFadeOutIn();
  engine::Task UpdateFlicker();
  engine::Task UpdateFlashOut();
  engine::Task UpdateBounce();
  engine::Task UpdateShaking();
  void SetFinishedState(VNScreenData::kEFFECT effect);
};

}  // namespace Quillmark
