#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Texture.h"
#include "framework/core/SObject.h"
#include "story/records/VNCharacterData.h"
#include "story/records/VNCharacterPosition.h"
#include "ui/UITexture.h"

namespace Quillmark {

// One pooled character: a body picture with the face mixed in, eye and mouth frames over
// it, placed by the slot's tables and played with the framework's directions.
class UIBaseCharacterSlot : public SObject {
 public:
  enum class kIMAGE_TYPE { Body = 0, Face = 1, Eyes = 2, Mouth = 3 };

  void VisitFields(engine::FieldVisitor& v) override;

  void DisposeObject() override;
  virtual void UpdateUI(const VNCharacterData& data, int32_t depth);
  virtual void UpdateCostume() {}
  virtual void FinishDirection();
  virtual bool TryGetFacePosition(engine::Vec2& position) const;
  virtual void UpdateBody();
  virtual void UpdateFace();
  virtual void UpdateEyes();
  virtual void UpdateMouth();
  virtual void UpdatePosition();
  virtual void UpdateEffect();
  virtual std::string GetImageFileName(kIMAGE_TYPE kind, const std::string& prefix,
                                       int32_t number) const;
  virtual std::string GetBundleName(kIMAGE_TYPE kind, int32_t number) const;
  virtual std::shared_ptr<engine::Texture> GetResource(kIMAGE_TYPE kind, const std::string& path,
                                                       int32_t number) const;

  bool IsProgress() const { return m_IsProgress; }
  static bool IsDefinefEffect(const VNCharacterData& data);
  const std::optional<VNCharacterData>& Data() const { return m_Data; }
  ui::UITexture* Body() const { return m_TextureOfBody.Get(); }
  ui::UIWidget* FaceWidget() const { return m_WidgetOfFace.Get(); }
  const std::vector<engine::Ref<ui::UITexture>>& Eyes() const { return m_TextureOfEyes; }
  const std::vector<engine::Ref<ui::UITexture>>& Mouth() const { return m_TextureOfMouth; }
  // How many composites this slot has made (each change of body or face makes one).
  int CompositeCount() const { return m_CompositeCount; }

  std::string kBUNDLE_NAME = "Character";
  std::string kBUNDLE_PATH = "Textures/Character/Char_{0}/";
  std::string kIMAGE_BODY_NAME = "body_";
  std::string kIMAGE_FACE_NAME = "face_";
  std::string kIMAGE_EYES_NAME = "eyes_";
  std::string kIMAGE_MOUTH_NAME = "mouth_";
  float kDURATION = 1;
  float kZOOM_IN_SCALE = 1.5f;

 protected:
  // The record's duration, or kDURATION for 0.
  float Duration() const;
  // Runs `task` as the slot's direction; one that ends in its first step leaves none.
  void StartDirection(engine::Task task);
  void StopDirection();
  // Direction over: progress cleared, task forgotten.
  void EndDirection();
  void ApplyFrameworkEndState(int32_t effect);
  void SetBodyAlpha(float alpha);
  void SetBodyScale(float scale, float depthScale);
  std::string PicturePath(kIMAGE_TYPE kind, const std::string& prefix, int32_t number) const;
  // Loads the picture into the widget unless it shows one of that name already.
  void LoadInto(ui::UITexture* widget, kIMAGE_TYPE kind, const std::string& prefix, int32_t number,
                bool always);
  static void PutPicture(ui::UITexture* widget, std::shared_ptr<engine::Texture> picture);

  engine::Ref<ui::UITexture> m_TextureOfBody;
  engine::Ref<ui::UIWidget> m_WidgetOfFace;
  engine::Ref<engine::GameObject> m_RootOfEyes;
  std::vector<engine::Ref<ui::UITexture>> m_TextureOfEyes;
  std::vector<engine::Ref<ui::UITexture>> m_TextureOfMouth;
  engine::Ref<engine::GameObject> m_RootOfMouth;
  std::vector<VNCharacterPosition> m_ListOfPosition;
  std::vector<VNCharacterPosition> m_ListOfBodyPosition;
  std::vector<VNCharacterPosition> m_ListOfFacePosition;
  std::vector<VNCharacterPosition> m_ListOfEyesPosition;
  std::vector<VNCharacterPosition> m_ListOfMouthPosition;
  ui::Pivot m_Pivot = ui::Pivot::Top;
  bool m_IsEyesDirection = true;
  bool m_IsMouthDirection = true;
  std::optional<VNCharacterData> m_Data;
  bool m_IsProgress = false;
  bool m_IsEyesImg = false;
  bool m_IsActiveMouth = false;
  engine::TaskId m_Coroutine = 0;

 private:
  engine::Task PlayFrameworkDirection(int32_t effect);
  // The composite of the plain body and the face, made again only when either changes.
  std::shared_ptr<engine::Texture> Composite(const std::shared_ptr<engine::Texture>& face,
                                             engine::Vec2 position);

  std::shared_ptr<engine::Texture> m_PlainBody;
  std::shared_ptr<engine::Texture> m_Composite;
  uint64_t m_CompositeBodyId = 0;
  uint64_t m_CompositeFaceId = 0;
  engine::Vec2 m_CompositePosition;
  int m_CompositeCount = 0;
};

}  // namespace Quillmark
