#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"

// The share popup of the full view: save the picture to the phone, post it to Instagram
// or Facebook; Twitter only says it is not available.
class UIGalleryShare : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIGalleryShare)

 public:
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void OnEscapeEvent() override;

  void SetShareImage(std::shared_ptr<engine::Texture> texture) {
    m_ShareImage = std::move(texture);
  }
  const std::shared_ptr<engine::Texture>& ShareImage() const { return m_ShareImage; }

  void OnTouchSave();
  void OnTouchInstagram();
  void OnTouchFacebook();
  void OnTouchTwitter();
  void SharingInstagram();

 private:
  std::shared_ptr<engine::Texture> m_ShareImage;
};
