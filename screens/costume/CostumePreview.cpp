/*
 * Draws the wardrobe figure from two pictures, a body and a costume. Bind comes first, since it
 * supplies the two widgets; Show then loads the body and dresses it in the user's costume, and
 * Dress swaps the costume later. m_CostumeCode remembers the last code put on, and Release empties
 * both widgets and sets it back to 0.
 */
#include "screens/costume/CostumePreview.h"

#include <string>

#include "data/store/DataManager.h"
#include "data/tables/CostumeSettings.h"
#include "engine/render/Texture.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/kBUNDLE.h"

namespace {

constexpr const char* kBODY_PICTURE = "Textures/Lobby/Survivor";
constexpr const char* kPICTURE_EXTENSION = ".png";

}  // namespace

void CostumePreview::Bind(engine::Ref<ui::UITexture> body, engine::Ref<ui::UITexture> costume) {
  m_Body = body;
  m_CostumePicture = costume;
}

void CostumePreview::Show() {
  if (ui::UITexture* body = m_Body.Get()) {
    body->SetMainTexture(Quillmark::ResourceManager::Instance()->LoadBundle<engine::Texture>(
        kBUNDLE::Lobby, kBODY_PICTURE, kPICTURE_EXTENSION));
    body->MakePixelPerfect();
  }
  DressWorn();
}

void CostumePreview::DressWorn() {
  Dress(DataManager::Instance()->UserData().COSTUME.ITEM_CODE);
}

void CostumePreview::Dress(int32_t itemCode) {
  // The code starts at 0, so Dress(0) on a fresh or released preview loads nothing.
  if (itemCode == m_CostumeCode) return;
  m_CostumeCode = itemCode;
  ui::UITexture* costume = m_CostumePicture.Get();
  if (!costume) return;
  const std::string path = "Textures/Costume/" + std::to_string(itemCode);
  costume->SetMainTexture(Quillmark::ResourceManager::Instance()->LoadBundle<engine::Texture>(
      kBUNDLE::Costume, path, kPICTURE_EXTENSION));
  costume->MakePixelPerfect();
  const CostumeSettings* settings = CostumeSettings::Instance();
  const engine::Vec2 offset = settings ? settings->GetCostumePosition(itemCode) : engine::Vec2{};
  costume->transform().localPosition = {offset.x, offset.y, 0};
}

void CostumePreview::Release() {
  for (ui::UITexture* picture : {m_Body.Get(), m_CostumePicture.Get()}) {
    if (picture) picture->SetMainTexture(nullptr);
  }
  // Without this, dressing the same costume after a release would stop at the first check in Dress
  // and leave the widget empty.
  m_CostumeCode = 0;
}
