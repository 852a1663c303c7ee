#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture.h"
#include "framework/core/SObject.h"
#include "story/layers/ZoomDirection.h"
#include "story/records/VNIllustData.h"
#include "ui/UICamera.h"
#include "ui/UIPanel.h"
#include "ui/UITexture.h"

namespace Quillmark {

// One pooled illustration: a still picture with one of the framework's directions, or a
// cut-scene video that plays to its end. Its record names it for reuse from row to row.
class UIBaseIllustSlot : public SObject {
 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;

  virtual void FinishDirection();
  // Stops the running direction where it stands (its layer was hidden): the progress flag
  // clears and the story camera comes home.
  void StopDirection();
  virtual void UpdateUI(const VNIllustData& data);
  virtual std::shared_ptr<engine::Texture> GetResource(const std::string& path) const;
  virtual std::shared_ptr<engine::VideoClip> GetVideoResource(const std::string& path) const;

  bool IsProgress() const { return m_IsProgress; }
  bool IsVideo() const { return m_Data && m_Data->TYPE == VNIllustData::kTYPE::Video; }
  bool IsSame(const std::string& imageName) const {
    return m_Data && m_Data->IMAGE_NAME == imageName;
  }
  bool IsDefinefEffect(const VNIllustData& data) const;

  ui::UITexture* Texture() const { return m_Texture.Get(); }
  ui::UIPanel* Panel() const { return m_Panel.Get(); }
  engine::VideoPlayer* Player() const { return m_VideoPlayer.Get(); }
  const std::optional<VNIllustData>& Data() const { return m_Data; }

  std::string kCAMERA_TAG = "MainCamera";
  std::string kBUNDLE_NAME = "Illust";
  std::string kBUNDLE_PATH = "Textures/Illust/{0}";
  float kDURATION = 1;
  float kZOOM_DELAY = 1;
  float kEXTREME_ZOOM_IN = 5;

 protected:
  float Duration() const;
  // Loads the record's picture unless the widget shows it already; alpha 1, centred,
  // pixel-perfect.
  void UpdateTexture();
  // Runs `direction` as the slot's task; m_IsProgress clears when it ends.
  void StartSlotDirection(engine::Task direction);
  void StopSlotDirection();
  void EndProgress();
  void SetScale(float scale);
  void SetAlpha(float alpha);
  void SetGrey(float level);
  ui::UICamera* MainCamera();
  void ResetCamera();
  float GameScreenWidth() const;
  float GameScreenHeight() const;

  engine::Ref<ui::UIPanel> m_Panel;
  engine::Ref<ui::UITexture> m_Texture;
  engine::Ref<engine::GameObject> m_RootOfVideo;
  engine::Ref<engine::VideoPlayer> m_VideoPlayer;
  bool m_IsUseVideo = false;
  std::optional<VNIllustData> m_Data;
  engine::Ref<ui::UICamera> m_Camera;
  engine::TaskId m_Coroutine = 0;
  bool m_IsProgress = false;

 private:
  void PlayVideo();
  void EndVideo(const std::string& problem);
  engine::Task PlayDirection(VNIllustData::kEFFECT effect);
  engine::Task UpdateFade(bool fadeIn);
  engine::Task UpdateFadeInOut(bool outFirst);
  engine::Task UpdateTilt();
  engine::Task UpdateTurn(bool on);
  engine::Task UpdateRotate();
  engine::Task UpdateAppear(float fromSide);
  void SetFinishedState(VNIllustData::kEFFECT effect);
  void SetClipRegion(float width, float height);
  ZoomSettings Zooms() const;

  engine::Vec3 m_Home;
  engine::Connection m_VideoEnd;
  engine::Connection m_VideoError;
};

}  // namespace Quillmark
