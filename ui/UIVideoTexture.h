#pragma once

#include <cstdint>
#include <string>

#include "ui/UITexture.h"

namespace ui {

// A texture widget that shows the current frame of the VideoPlayer on its object.
// After the frame's updates (LateUpdate) it copies the player's RGBA frame into its
// texture when the player's frame count has moved, so a still or paused clip is not
// uploaded again; the texture is made anew only when the clip's size changes. Before
// the first frame it shows its own "texture" field (nothing when none); after the clip
// ends it keeps the last frame.
class UIVideoTexture final : public UITexture {
 public:
  std::string TypeName() const override { return "UIVideoTexture"; }

  // Takes the player's newest frame now (LateUpdate does this every frame).
  void SyncFrame();
  // The player frame count the texture shows; 0 before the first frame.
  uint64_t ShownFrame() const { return m_ShownFrame; }

 protected:
  void LateUpdate() override { SyncFrame(); }

 private:
  uint64_t m_ShownFrame = 0;
};

}  // namespace ui
