#pragma once

#include <memory>
#include <string>

#include "data/user/ServerData.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SObject.h"

namespace ui {
class BoxCollider;
class UITexture;
}  // namespace ui

namespace Quillmark {
class BytesPacket;
}

// One banner of the notice board: its picture from the cache or downloaded once, hanging
// down from the banner's origin; a tap opens the notice's address.
class UIBaseNoticeSlot : public Quillmark::SObject, public engine::MethodTarget {
  QM_COMPONENT(UIBaseNoticeSlot)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void DisposeObject() override;
  void UpdateUI(const NoticeData& notice);
  virtual void OnBtn();

  // Height of the picture shown; 0 without one.
  int PictureHeight() const;
  const NoticeData& Data() const { return m_Data; }

 private:
  void SetPicture(std::shared_ptr<engine::Texture> texture);
  void Download();

  engine::Ref<ui::BoxCollider> m_BoxCollider;
  engine::Ref<ui::UITexture> m_Texture;
  NoticeData m_Data;
  std::shared_ptr<Quillmark::BytesPacket> m_Packet;
};

// The game's banner: a tap is also marked on the board.
class UINoticeSlot : public UIBaseNoticeSlot {
  QM_COMPONENT(UINoticeSlot)

 public:
  void OnBtn() override;
};
