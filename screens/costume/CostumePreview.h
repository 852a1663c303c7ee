#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/UITexture.h"

// The survivor as the wardrobe shows her until the character layer composes her: the
// lobby's picture of her with the costume's picture over it at the costume's offset.
class CostumePreview {
 public:
  void Bind(engine::Ref<ui::UITexture> body, engine::Ref<ui::UITexture> costume);
  // Loads her picture and dresses her in the worn costume.
  void Show();
  // Puts on a costume's picture; nothing when she wears it already.
  void Dress(int32_t itemCode);
  void DressWorn();
  // The item code of the costume shown, 0 for none.
  int32_t Costume() const { return m_CostumeCode; }
  // Lets go of both pictures.
  void Release();

 private:
  engine::Ref<ui::UITexture> m_Body;
  engine::Ref<ui::UITexture> m_CostumePicture;
  int32_t m_CostumeCode = 0;
};
