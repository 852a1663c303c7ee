#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SLayer.h"

namespace ui {
class UITexture;
}

// A slide show of loading pictures while the title works; the next start goes on from
// the picture this one stopped at.
class UILoading : public Quillmark::SLayer {
  QM_COMPONENT(UILoading)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;
  void Initialization() override;
  void DisposeObject() override;
  void UpdateUI();

  // The picture after `index`: 1 to 10 and around (0 and multiples of 10 give 1).
  static int32_t NextIndex(int32_t index);
  int32_t Index() const { return m_Index; }

  float kCHANGE_TIME = 2.5f;
  std::string kLOADING_IMAGE_PATH = "Textures/Loading/{0}/{1}";

 protected:
  void Update() override;

 private:
  engine::Ref<ui::UITexture> m_TextureOfBG;
  std::string m_CurrentLanguage;
  int32_t m_Index = 1;
  float m_Time = 0;
};
