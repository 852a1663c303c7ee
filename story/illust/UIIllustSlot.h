/*
 * Declares an illustration slot that extends the base slot with mask widgets and directions of its
 * own. It overrides the base's disposal, record update, direction finishing and video lookup, and
 * adds an update that also takes the record's index. The directions are private engine::Task
 * functions, while the mask links, index, effect number and game-path flag are members, so the
 * tasks and the finishing code can share them.
 */
#pragma once

#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "story/illust/UIBaseIllustSlot.h"

// The game's illustration slot: staggered fade-ins, comic panels sliding into triangular
// masks and the gun-hand picture revealed by a growing mask.
class UIIllustSlot : public Quillmark::UIBaseIllustSlot {
  QM_COMPONENT(UIIllustSlot)

 public:
  void VisitFields(engine::FieldVisitor& v) override;
  void DisposeObject() override;
  void FinishDirection() override;
  void UpdateUI(const VNIllustData& data) override;
  std::shared_ptr<engine::VideoClip> GetVideoResource(const std::string& path) const override;

  // A record of the game path, at its place in the row's list.
  void UpdateUI(const VNIllustData& data, int32_t index);

  // The links themselves cannot be replaced through these getters, but the pointers are not const,
  // so callers can change the widgets.
  ui::UITexture* TextureMask() const { return m_TextureMask.Get(); }
  ui::UITexture* TextureBGMask() const { return m_TextureBGMask.Get(); }
  ui::UITexture* TextureEdgeMask() const { return m_TextureEdgeMask.Get(); }
  ui::UIPanel* PanelMask() const { return m_PanelMask.Get(); }

  // These settings are ordinary members, not static constants: changing one alters this slot
  // alone.
  std::string kCOMICS_IMAGE_NAME1 = "TriangleLeft";
  std::string kCOMICS_IMAGE_NAME2 = "TriangleRight";
  std::string kEDGE_IMAGE_NAME = "Edge";
  int32_t kCOMICS_SCALE_UP = 2;
  engine::Vec2 kCOMICS_DEST_POS1{0, 277};
  // Both destinations share x 0 and lie 212 apart in y (277 - 65).
  engine::Vec2 kCOMICS_DEST_POS2{0, 65};
  std::string kGUNHAND_IMAGE_NAME = "GunHandRec";
  engine::Vec2 kGUNHAND_POS{0, 240};
  float kGUNHAND_FILL_SPEED = 0.08f;

 private:
  engine::Task PlayGameDirection(int32_t effect);
  engine::Task UpdateAppear3Step();
  engine::Task UpdateComics(bool upper);
  engine::Task UpdateGunHand();
  engine::Task UpdateGunHandSpread();
  void PrepareMask();
  void UpdateTextureMask(bool left);
  void UpdateTextureBGMask(const std::string& shape);
  void LoadInto(ui::UITexture* widget, const std::string& name, ui::Pivot pivot);
  void PlaceComics(bool upper);
  void PrepareGunHand();
  void SetMaskFills(float amount);
  void SetPanelMaskPosition(engine::Vec2 position);
  void SetGameFinishedState(int32_t effect);
  bool IsMasked() const;

  engine::Ref<engine::GameObject> m_RootOfMask;
  engine::Ref<ui::UIPanel> m_PanelMask;
  engine::Ref<ui::UITexture> m_TextureBGMask;
  engine::Ref<ui::UITexture> m_TextureMask;
  engine::Ref<ui::UITexture> m_TextureEdgeMask;
  int32_t m_Index = 0;
  int32_t m_Effect = 0;
  bool m_IsGamePath = false;
};
