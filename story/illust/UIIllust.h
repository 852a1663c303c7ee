#pragma once

#include <cstdint>
#include <optional>

#include "engine/templates/ComponentRegistry.h"
#include "story/illust/UIBaseIllust.h"

// The game's illustration layer: plays a row with the framework when any record carries a
// framework code, else with the game's directions; keeps taps from cutting videos and
// staggered entrances short, and hides the story shadow while a video plays.
class UIIllust : public Quillmark::UIBaseIllust {
  QM_COMPONENT(UIIllust)

 public:
  QM_CLASS_ENUM_VALUES(kEFFECT, int32_t, (Appear3Step, 19), (Comics, 20), (RightComics, 21),
                       (GunHand, 23), (KeepTriLeft, 24), (KeepTriRight, 25), (GunHandSpread, 26))

  void Hide() override;
  void FinishDirection() override;
  void UpdateUI(std::vector<VNIllustData>& list, EndCallback endCallback) override;

  bool IsAutoDirection() const { return m_IsAutoDirection; }

 protected:
  // A released video gives the story shadow back the state it had before the video.
  void ReleaseSlots() override;

 private:
  void HideShadowForVideo();

  bool m_IsAutoDirection = false;
  std::optional<bool> m_ShadowBeforeVideo;
};
