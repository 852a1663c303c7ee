/*
 * Adds the game's own picture directions to the pooled slot. The UpdateUI overload with an index
 * starts PlayGameDirection, while the other hands the record to the base class; m_IsGamePath
 * remembers which ran last, and FinishDirection follows it. Apart from Appear3Step, the directions
 * hide the plain texture and show the picture in m_TextureMask, clipped by m_PanelMask to the
 * shape loaded into m_TextureBGMask. SetGameFinishedState puts a direction cut short into its end
 * state.
 */
#include "story/illust/UIIllustSlot.h"

#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "framework/core/EnumExtension.h"
#include "story/illust/UIIllust.h"
#include "story/layers/DirectionPhase.h"
#include "story/layers/VNResource.h"

using kGAME_EFFECT = UIIllust::kEFFECT;

namespace {

// Records carry the framework's enum type, so the game's codes are compared as plain integers.
constexpr int32_t Code(kGAME_EFFECT effect) {
  return static_cast<int32_t>(effect);
}

}  // namespace

void UIIllustSlot::VisitFields(engine::FieldVisitor& v) {
  UIBaseIllustSlot::VisitFields(v);
  v.Field("kCOMICS_IMAGE_NAME1", kCOMICS_IMAGE_NAME1);
  v.Field("kCOMICS_IMAGE_NAME2", kCOMICS_IMAGE_NAME2);
  v.Field("kEDGE_IMAGE_NAME", kEDGE_IMAGE_NAME);
  v.Field("kCOMICS_SCALE_UP", kCOMICS_SCALE_UP);
  v.Field("kCOMICS_DEST_POS1", kCOMICS_DEST_POS1);
  v.Field("kCOMICS_DEST_POS2", kCOMICS_DEST_POS2);
  v.Field("kGUNHAND_IMAGE_NAME", kGUNHAND_IMAGE_NAME);
  v.Field("kGUNHAND_POS", kGUNHAND_POS);
  v.Field("kGUNHAND_FILL_SPEED", kGUNHAND_FILL_SPEED);
  v.Field("m_RootOfMask", m_RootOfMask);
  v.Field("m_PanelMask", m_PanelMask);
  v.Field("m_TextureBGMask", m_TextureBGMask);
  v.Field("m_TextureMask", m_TextureMask);
  v.Field("m_TextureEdgeMask", m_TextureEdgeMask);
}

// The game's clips are application resources in both resource modes.
std::shared_ptr<engine::VideoClip> UIIllustSlot::GetVideoResource(const std::string& path) const {
  return engine::Resources::Shared().Load<engine::VideoClip>(path);
}

bool UIIllustSlot::IsMasked() const {
  switch (m_Effect) {
    case Code(kGAME_EFFECT::Comics):
    case Code(kGAME_EFFECT::RightComics):
    case Code(kGAME_EFFECT::GunHand):
    case Code(kGAME_EFFECT::KeepTriLeft):
    case Code(kGAME_EFFECT::KeepTriRight):
    case Code(kGAME_EFFECT::GunHandSpread):
      return true;
    default:
      return false;
  }
}

void UIIllustSlot::DisposeObject() {
  if (IsMasked()) {
    if (engine::GameObject* root = m_RootOfMask.Get()) root->SetActive(false);
  } else {
    // A fade or a staggered entrance may have left the plain texture transparent.
    SetAlpha(1);
  }
  m_IsGamePath = false;
  UIBaseIllustSlot::DisposeObject();
  if (ui::UITexture* texture = m_Texture.Get()) texture->SetEnabled(false);
}

void UIIllustSlot::UpdateUI(const VNIllustData& data) {
  m_IsGamePath = false;
  // The mask of an earlier game direction would otherwise stay visible beside the framework's
  // picture.
  if (engine::GameObject* root = m_RootOfMask.Get()) root->SetActive(false);
  UIBaseIllustSlot::UpdateUI(data);
}

void UIIllustSlot::UpdateUI(const VNIllustData& data, int32_t index) {
  Show();
  m_Data = data;
  m_IsProgress = true;
  m_IsGamePath = true;
  // The index is the record's place in the row: it sets the delay of Appear3Step and the side that
  // Comics uses.
  m_Index = index;
  m_Effect = static_cast<int32_t>(data.EFFECT);
  if (engine::GameObject* root = m_RootOfVideo.Get()) root->SetActive(false);
  if (ui::UITexture* texture = m_Texture.Get()) texture->SetEnabled(true);
  if (engine::GameObject* root = m_RootOfMask.Get()) root->SetActive(false);
  StartSlotDirection(PlayGameDirection(m_Effect));
}

void UIIllustSlot::PrepareMask() {
  if (ui::UITexture* texture = m_Texture.Get()) texture->SetEnabled(false);
  if (engine::GameObject* root = m_RootOfMask.Get()) root->SetActive(true);
  // The slot sits at the origin because UpdateTextureMask applies the record's position to the
  // picture itself; applying it here as well would shift it twice.
  CacheTransform().localPosition = {};
}

void UIIllustSlot::LoadInto(ui::UITexture* widget, const std::string& name, ui::Pivot pivot) {
  if (!widget) return;
  const auto& shown = widget->MainTexturePicture();
  // The load is skipped when the widget already shows that picture, while alpha, pivot and size
  // are set again either way.
  if (!shown || shown->Name() != name) {
    widget->SetMainTexture(
        Quillmark::LoadStoryTexture(kBUNDLE_NAME, Quillmark::StoryPath(kBUNDLE_PATH, name)));
  }
  widget->SetAlpha(1);
  widget->SetPivot(pivot);
  if (widget->MainTexturePicture()) widget->MakePixelPerfect();
}

void UIIllustSlot::UpdateTextureMask(bool left) {
  ui::UITexture* mask = m_TextureMask.Get();
  if (!mask || !m_Data) return;
  // The left pivot serves UpdateGunHand, which swings the picture around its left edge.
  LoadInto(mask, m_Data->IMAGE_NAME, left ? ui::Pivot::Left : ui::Pivot::Center);
  mask->transform().localPosition = {static_cast<float>(m_Data->POS_X),
                                     static_cast<float>(m_Data->POS_Y), 0};
}

void UIIllustSlot::UpdateTextureBGMask(const std::string& shape) {
  LoadInto(m_TextureBGMask.Get(), shape, ui::Pivot::Center);
  // The edge picture is named after the shape, with kEDGE_IMAGE_NAME as suffix.
  LoadInto(m_TextureEdgeMask.Get(), shape + kEDGE_IMAGE_NAME, ui::Pivot::Center);
  ui::UIPanel* panel = m_PanelMask.Get();
  ui::UITexture* bg = m_TextureBGMask.Get();
  if (!panel || !bg) return;
  const auto& picture = bg->MainTexturePicture();
  panel->SetClipping(ui::UIPanel::Clipping::TextureMask);
  panel->SetClipTexture(picture);
  panel->SetClipCenter({0, 0});
  // The clip region takes the shape's own pixel size, so a 400 by 300 shape clips to 400 by 300;
  // without a loaded shape the size is zero.
  panel->SetClipSize(picture ? engine::Vec2{static_cast<float>(picture->Width()),
                                            static_cast<float>(picture->Height())}
                             : engine::Vec2{});
}

void UIIllustSlot::SetPanelMaskPosition(engine::Vec2 position) {
  if (ui::UIPanel* panel = m_PanelMask.Get()) {
    panel->transform().localPosition = {position.x, position.y, 0};
    panel->transform().localEulerAngles = {};
  }
}

// The comic picture, scaled up inside the upper (left) or lower (right) triangle.
void UIIllustSlot::PlaceComics(bool upper) {
  UpdateTextureMask(false);
  if (ui::UITexture* mask = m_TextureMask.Get()) {
    const float scale = static_cast<float>(kCOMICS_SCALE_UP);
    mask->transform().localScale = {scale, scale, 1};
  }
  UpdateTextureBGMask(upper ? kCOMICS_IMAGE_NAME1 : kCOMICS_IMAGE_NAME2);
  SetPanelMaskPosition(upper ? kCOMICS_DEST_POS1 : kCOMICS_DEST_POS2);
  // UpdateComics may have switched the panel off before its slide began, so a slide cut short
  // needs it on again.
  if (ui::UIPanel* panel = m_PanelMask.Get()) panel->SetEnabled(true);
}

void UIIllustSlot::SetMaskFills(float amount) {
  // Shape and edge always get the same amount, which keeps the outline in step with the area it
  // surrounds.
  for (ui::UITexture* widget : {m_TextureBGMask.Get(), m_TextureEdgeMask.Get()}) {
    if (!widget) continue;
    widget->SetType(ui::PictureFill::Type::Filled);
    widget->SetFillDirection(engine::FillDirection::Horizontal);
    widget->SetFillAmount(amount);
  }
}

void UIIllustSlot::PrepareGunHand() {
  UpdateTextureMask(true);
  UpdateTextureBGMask(kGUNHAND_IMAGE_NAME);
  // Both fills start empty, so the shape does not flash up whole before the first step.
  SetMaskFills(0);
  SetPanelMaskPosition(kGUNHAND_POS);
}

engine::Task UIIllustSlot::PlayGameDirection(int32_t effect) {
  engine::Task direction;
  switch (effect) {
    case Code(kGAME_EFFECT::Appear3Step):
      direction = UpdateAppear3Step();
      break;
    case Code(kGAME_EFFECT::Comics):
      PrepareMask();
      // The first record of the row takes the upper triangle and later ones the lower.
      direction = UpdateComics(m_Index == 0);
      break;
    case Code(kGAME_EFFECT::RightComics):
      PrepareMask();
      direction = UpdateComics(false);
      break;
    case Code(kGAME_EFFECT::GunHand):
      PrepareMask();
      direction = UpdateGunHand();
      break;
    case Code(kGAME_EFFECT::KeepTriLeft):
    case Code(kGAME_EFFECT::KeepTriRight):
      PrepareMask();
      // Nothing moves here, so direction stays invalid and the slot is done as soon as the picture
      // is placed.
      PlaceComics(effect == Code(kGAME_EFFECT::KeepTriLeft));
      break;
    case Code(kGAME_EFFECT::GunHandSpread):
      PrepareMask();
      direction = UpdateGunHandSpread();
      break;
    default:
      break;
  }
  if (direction.Valid()) co_await direction;
  // An unknown code also gets here at once, so it cannot hold up the row.
  EndProgress();
}

engine::Task UIIllustSlot::UpdateAppear3Step() {
  if (m_Data) {
    CacheTransform().localPosition = {static_cast<float>(m_Data->POS_X),
                                      static_cast<float>(m_Data->POS_Y), 0};
  }
  UpdateTexture();
  // UpdateTexture has just set alpha to 1, and the picture must stay hidden during the wait.
  SetAlpha(0);
  // The wait equals the index: the first picture starts at once, the second after 1, the third
  // after 2.
  engine::Task wait = Quillmark::WaitPhase(GetScene(), static_cast<float>(m_Index));
  co_await wait;
  const float duration = Duration();
  float alpha = 0;
  // The last step may pass 1: with a duration of 1 and frames of 0.25, alpha goes 0.25, 0.5, 0.75,
  // 1, 1.25. The line after the loop brings it back to exactly 1.
  while (alpha <= 1) {
    alpha += GetScene().GetTime().DeltaTime() / duration;
    SetAlpha(alpha);
    co_await engine::NextFrame();
  }
  SetAlpha(1);
}

engine::Task UIIllustSlot::UpdateComics(bool upper) {
  PlaceComics(upper);
  const engine::Vec2 dest = upper ? kCOMICS_DEST_POS1 : kCOMICS_DEST_POS2;
  // The upper triangle comes from the left and the lower from the right: a screen width of 720
  // gives offsets of -360 and 360.
  const float offset = (upper ? -1.0f : 1.0f) * GameScreenWidth() / 2;
  // PlaceComics has already put the panel at its destination. The lower one is switched off until
  // the first slide step has moved it to its start.
  if (ui::UIPanel* panel = m_PanelMask.Get()) panel->SetEnabled(upper);
  engine::Task slide = Quillmark::TimedPhase(GetScene(), Duration(), [this, dest, offset](float s) {
    SetPanelMaskPosition({dest.x + offset * (1 - s), dest.y});
    if (ui::UIPanel* panel = m_PanelMask.Get()) panel->SetEnabled(true);
  });
  co_await slide;
}

engine::Task UIIllustSlot::UpdateGunHand() {
  PrepareGunHand();
  ui::UITexture* mask = m_TextureMask.Get();
  // The picture stays hidden while the shape fills and is shown again for its swing.
  if (mask) mask->SetEnabled(false);
  float fill = 0;
  while (fill < 1) {
    // The fill advances by a fixed amount per frame, not by time, and kGUNHAND_FILL_SPEED must be
    // above 0 for the loop to end. A speed of 0.25 takes four frames.
    fill += kGUNHAND_FILL_SPEED;
    SetMaskFills(fill);
    co_await engine::NextFrame();
  }
  if (ui::UITexture* picture = m_TextureMask.Get()) picture->SetEnabled(true);
  engine::Task turn = Quillmark::TimedPhase(GetScene(), Duration(), [this](float s) {
    if (ui::UITexture* picture = m_TextureMask.Get()) {
      // The swing runs from -90 degrees to 0, with -45 at the half.
      picture->transform().localEulerAngles.z = s * 90 - 90;
    }
  });
  co_await turn;
}

engine::Task UIIllustSlot::UpdateGunHandSpread() {
  PrepareGunHand();
  if (ui::UITexture* picture = m_TextureMask.Get()) {
    picture->SetType(ui::PictureFill::Type::Filled);
    picture->SetFillDirection(engine::FillDirection::Horizontal);
    picture->SetFillAmount(0);
  }
  // Shape, edge and picture open together from the same s, so the picture is never revealed ahead
  // of its mask.
  engine::Task reveal = Quillmark::TimedPhase(GetScene(), Duration(), [this](float s) {
    SetMaskFills(s);
    if (ui::UITexture* picture = m_TextureMask.Get()) picture->SetFillAmount(s);
  });
  co_await reveal;
  // This also returns the picture to the Simple type; a Filled one would carry over to the slot's
  // next direction.
  SetGameFinishedState(Code(kGAME_EFFECT::GunHandSpread));
}

void UIIllustSlot::FinishDirection() {
  if (!m_IsGamePath) return UIBaseIllustSlot::FinishDirection();
  StopSlotDirection();
  SetGameFinishedState(m_Effect);
  m_IsProgress = false;
}

void UIIllustSlot::SetGameFinishedState(int32_t effect) {
  ui::UITexture* picture = m_TextureMask.Get();
  switch (effect) {
    case Code(kGAME_EFFECT::Appear3Step):
      SetAlpha(1);
      break;
    case Code(kGAME_EFFECT::Comics):
      // Placing the panel again gives its resting position without the slide, by the same index
      // rule as in PlayGameDirection.
      PlaceComics(m_Index == 0);
      break;
    case Code(kGAME_EFFECT::RightComics):
    case Code(kGAME_EFFECT::KeepTriRight):
      PlaceComics(false);
      break;
    case Code(kGAME_EFFECT::KeepTriLeft):
      PlaceComics(true);
      break;
    case Code(kGAME_EFFECT::GunHand):
      SetMaskFills(1);
      if (picture) {
        // A tap during the fill finds the picture still hidden, and one during the swing finds it
        // tilted, so both are settled here.
        picture->SetEnabled(true);
        picture->transform().localEulerAngles = {};
      }
      break;
    case Code(kGAME_EFFECT::GunHandSpread):
      SetMaskFills(1);
      if (picture) {
        picture->SetFillAmount(1);
        picture->SetType(ui::PictureFill::Type::Simple);
      }
      break;
    default:
      break;
  }
}
