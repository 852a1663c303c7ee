#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "screens/common/BaseItemSlot.h"
#include "ui/UILabel.h"
#include "ui/UITexture.h"

// One illustration of the gallery: a locked cover until owned, then its crop and title,
// with a badge while its first-view reward waits.
class UIGallerySlot : public BaseItemSlot, public engine::MethodTarget {
  QM_COMPONENT(UIGallerySlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;
  using BaseItemSlot::UpdateUI;
  void UpdateUI(const GalleryTableData& galleryData, bool isActiveSelect,
                Callback callback) override;
  // Locked: a toast naming it. A pending reward is claimed first; then the full view opens.
  void OnTouchSlot() override;

  const GalleryTableData& Row() const { return *m_GalleryData; }
  bool IsDeactive() const { return m_IsDeactive; }
  void IsDeactive(bool value);
  bool IsReward() const { return m_IsReward; }
  // The badge shows only on an unlocked slot.
  void IsReward(bool value);

 private:
  void OpenIllust();

  engine::Ref<ui::UITexture> m_TextureOfIllust;
  engine::Ref<ui::UILabel> m_LabelOfTitle;
  engine::Ref<engine::GameObject> m_RootOfDeactive;
  engine::Ref<engine::GameObject> m_RootOfReward;
  bool m_IsDeactive = false;
  bool m_IsReward = false;
};
