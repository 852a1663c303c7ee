/*
 * Copies the VideoPlayer's current pixels into the widget's texture whenever the player's frame
 * count differs from the one last shown.
 */
#include "ui/UIVideoTexture.h"

#include "engine/core/GameObject.h"
#include "engine/media/VideoPlayer.h"

namespace ui {
namespace {

bool SameSize(const engine::Texture* texture, const engine::VideoPlayer& player) {
  return texture && texture->Width() == player.Width() && texture->Height() == player.Height();
}

}  // namespace

void UIVideoTexture::SyncFrame() {
  const auto* player = gameObject().GetComponent<engine::VideoPlayer>();
  if (!player || player->FrameCount() == m_ShownFrame || player->Pixels().empty()) return;
  // A missing texture also counts as a mismatch, so there is one to write to below.
  if (!SameSize(MainTexturePicture().get(), *player)) {
    const std::string name = player->Clip() ? player->Clip()->Name() : gameObject().Name();
    SetMainTexture(
        engine::Texture::Create(name, engine::Picture(player->Width(), player->Height())));
  }
  engine::Picture& picture = MainTexturePicture()->GetPicture();
  // A refused copy leaves m_ShownFrame alone, so the next call tries again.
  if (!picture.SetPixels(player->Pixels())) return;
  picture.Apply();
  m_ShownFrame = player->FrameCount();
}

}  // namespace ui
