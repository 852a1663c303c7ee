#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "story/illust/UIBaseIllustSlot.h"
#include "story/layers/UIBaseVNLayer.h"
#include "story/records/VNIllustData.h"

namespace Quillmark {

// Illustration layer: the row's pictures and cut-scenes in pooled slots, reused by picture
// name. It calls back once every slot is done; a tap finishes the pictures, never a video.
class UIBaseIllust : public UIBaseVNLayer {
 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  void Initialization() override;
  void FinishDirection() override;

  virtual void UpdateUI(std::vector<VNIllustData>& list, EndCallback endCallback);

  const std::vector<engine::Ref<UIBaseIllustSlot>>& Slots() const { return m_List; }

 protected:
  // The slot showing that picture, else a new one from the pool appended to m_List.
  UIBaseIllustSlot* TakeSlot(const std::string& imageName);
  void StartCompletionCheck();
  // A finished video clears every illustration.
  void CheckVideo();
  bool HoldsVideo() const;
  // Returns every slot to the pool.
  virtual void ReleaseSlots();
  void Complete();

  engine::Ref<engine::GameObject> m_PathOfIllustPrefab;
  std::vector<engine::Ref<UIBaseIllustSlot>> m_List;

 private:
  engine::Task WaitForSlots();
};

}  // namespace Quillmark
