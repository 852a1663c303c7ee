#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/user/ServerData.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"

namespace ui {
class UIScrollView;
}

class UIBaseNoticeSlot;

// The notice board the lobby opens: the valid notices of the server data as a column of
// picture banners in ascending order, each as tall as its picture.
class UINotice : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UINotice)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (UpdateHeight, 0), (UpdateIsTouchBanner, 1))

  void VisitFields(engine::FieldVisitor& visitor) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Notify(const Quillmark::EnumMessage& message) override;
  void OnEscapeEvent() override;
  void DisposeObject() override;

  // Fills the board; with no valid notice it closes at once.
  void UpdateUI(std::vector<NoticeData> notices, int64_t now);
  // Shown from STDT to EDDT inclusive, always when both are 0; Android or every platform.
  static bool IsValid(const NoticeData& notice, int64_t now);
  static bool IsNewNotice(const std::vector<NoticeData>& notices, int64_t now);

  const std::vector<UIBaseNoticeSlot*>& Slots() const { return m_ListSlot; }
  bool IsTouchBanner() const { return m_IsTouchBanner; }

 private:
  void UpdateSlotHeight();

  engine::Ref<ui::UIScrollView> m_Scrollview;
  std::string m_NoticeSlotPrefab;
  std::vector<UIBaseNoticeSlot*> m_ListSlot;
  bool m_IsTouchBanner = false;
};
