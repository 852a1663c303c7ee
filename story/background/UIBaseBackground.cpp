/*
 * Shows one picture per story row and manages the direction that plays on it. UpdateUI stores the
 * row and its callback, then starts PlayDirection. A direction that runs out ends through
 * EndDirection, while one cut short ends through FinishDirection, which stops the task and lets
 * SetFinishedState write the final look. UpdateTexture does the loading, sizing and resetting,
 * then brings the particle effect into line with the picture, so callers must apply material,
 * colour or position after it.
 */
#include "story/background/UIBaseBackground.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/Fields.h"
#include "framework/core/EnumExtension.h"
#include "framework/util/UtilManager.h"
#include "story/background/VNParticleManager.h"
#include "story/background/VNParticleObject.h"
#include "story/layers/DirectionPhase.h"
#include "story/layers/VNResource.h"

namespace Quillmark {

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The particle entries travel in templates as two parallel lists.
void UIBaseBackground::VisitFields(engine::FieldVisitor& v) {
  UIBaseVNLayer::VisitFields(v);
  v.Field("kCAMERA_TAG", kCAMERA_TAG);
  v.Field("kBUNDLE_NAME", kBUNDLE_NAME);
  v.Field("kBUNDLE_PATH", kBUNDLE_PATH);
  v.Field("kDURATION", kDURATION);
  v.Field("kZOOM_DELAY", kZOOM_DELAY);
  v.Field("kEXTREME_ZOOM_IN", kEXTREME_ZOOM_IN);
  v.Field("kFLICKER_DELAY", kFLICKER_DELAY);
  v.Field("kLIMITED_ROTATE_TIME", kLIMITED_ROTATE_TIME);
  v.Field("kLOOK_CENTER_MOVE_SPEED", kLOOK_CENTER_MOVE_SPEED);
  v.Field("kLOOK_WAIT_TIME", kLOOK_WAIT_TIME);
  v.Field("kLOOK_LEFT_RIGHT_MOVE_SPEED", kLOOK_LEFT_RIGHT_MOVE_SPEED);
  v.Field("kIMAGE_MIN_WIDTH", kIMAGE_MIN_WIDTH);
  v.Field("kIMAGE_MIN_HEIGHT", kIMAGE_MIN_HEIGHT);
  v.Field("kINFERENCE_IMAGE_HEIGHT", kINFERENCE_IMAGE_HEIGHT);
  v.Field("m_Texture", m_Texture);
  std::vector<std::string> names, prefabs;
  for (const VNBackgroundParticleData& entry : m_Particles) {
    names.push_back(entry.IMAGE_NAME);
    prefabs.push_back(entry.PREFAB);
  }
  v.Field("m_Particles.IMAGE_NAME", names);
  v.Field("m_Particles.PREFAB", prefabs);
  // The entries are rebuilt from the lists whether or not the visitor changed them. Lists of
  // unequal length are cut to the shorter: three names and two prefabs give two entries.
  m_Particles.clear();
  for (size_t i = 0; i < names.size() && i < prefabs.size(); ++i) {
    m_Particles.push_back({names[i], prefabs[i]});
  }
  v.Field("m_ListOfStretchTexture", m_ListOfStretchTexture);
  v.Field("m_ListOfInferenceTexture", m_ListOfInferenceTexture);
}

void UIBaseBackground::Initialization() {
  UIBaseVNLayer::Initialization();
  if (UtilManager* util = UtilManager::Instance()) {
    m_Camera = util->FindObject<ui::UICamera>(kCAMERA_TAG);
  }
}

void UIBaseBackground::DisposeObject() {
  if (ui::UITexture* texture = m_Texture.Get()) texture->SetMainTexture(nullptr);
  DisposeParticle();
  DisposeDummyTexture();
}

void UIBaseBackground::Hide() {
  UIBaseVNLayer::Hide();
  // With the picture gone, the name check in UpdateTexture fails next time and the picture is
  // fetched again, even for the same name.
  if (ui::UITexture* texture = m_Texture.Get()) texture->SetMainTexture(nullptr);
}

std::shared_ptr<engine::Texture> UIBaseBackground::GetResource(const std::string& path) const {
  return LoadStoryTexture(kBUNDLE_NAME, path);
}

bool UIBaseBackground::IsDefineEffect(const VNBackgroundData& data) const {
  return EnumExtension::IsDefined<VNBackgroundData::kEFFECT>(static_cast<int32_t>(data.EFFECT));
}

float UIBaseBackground::Duration() const {
  return m_Data ? DirectionDuration(m_Data->DURATION, kDURATION) : kDURATION;
}

void UIBaseBackground::UpdateUI(VNBackgroundData& data, EndCallback endCallback) {
  UpdateEndCallback(std::move(endCallback));
  m_Data = data;
  // An empty name means there is nothing to show, so the row finishes immediately instead of
  // starting a direction.
  if (data.IMAGE_NAME.empty()) {
    if (CacheGameObject().ActiveInHierarchy()) StopAllTasks();
    m_Coroutine = 0;
    ExecuteEndCallback();
    return;
  }
  m_IsEnableDirection = true;
  DisposeDummyTexture();
  Show();
  StartDirection(PlayDirection(static_cast<int32_t>(data.EFFECT)));
}

void UIBaseBackground::EndDirection() {
  // The handle and flag are cleared before the callback, which may start the next row and set both
  // again. Unlike FinishDirection, this keeps m_Data, so the row can still be read afterwards.
  m_Coroutine = 0;
  SetEnableDirection(false);
  ExecuteEndCallback();
}

void UIBaseBackground::UpdateTexture(EndCallback endCallback) {
  ui::UITexture* texture = m_Texture.Get();
  const std::string name = m_Data ? m_Data->IMAGE_NAME : std::string();
  if (texture) {
    const auto& shown = texture->MainTexturePicture();
    // A picture already shown under this name is kept and not loaded again. If loading fails, the
    // texture is disabled and left without a picture.
    if (!shown || shown->Name() != name) {
      std::shared_ptr<engine::Texture> loaded = GetResource(StoryPath(kBUNDLE_PATH, name));
      texture->SetEnabled(loaded != nullptr);
      texture->SetMainTexture(std::move(loaded));
    }
    // This part also runs for a kept picture, so repeated calls still restore its size and resting
    // layout.
    if (const auto& picture = texture->MainTexturePicture()) {
      texture->SetEnabled(true);
      int width = picture->Width(), height = picture->Height();
      if (Contains(m_ListOfStretchTexture, name)) {
        // Each side is raised to its minimum separately, so proportions may change: with the
        // defaults, 600 x 1600 becomes 720 x 1600.
        width = std::max(width, kIMAGE_MIN_WIDTH);
        height = std::max(height, kIMAGE_MIN_HEIGHT);
      }
      // Here the height is fixed and the width follows in proportion: 1024 x 2048 becomes 780 x
      // 1560 with the default height. A name in both lists is scaled from its stretched size. The
      // height test prevents a division by zero.
      if (Contains(m_ListOfInferenceTexture, name) && height > 0) {
        width = static_cast<int>(
            std::lround(static_cast<double>(width) * kINFERENCE_IMAGE_HEIGHT / height));
        height = kINFERENCE_IMAGE_HEIGHT;
      }
      texture->SetDimensions(width, height);
      ResetLayout();
    }
  }
  // Runs after the picture is set, because the effect is chosen by the name of the picture shown.
  UpdateParticle();
  if (endCallback) {
    UpdateEndCallback(std::move(endCallback));
    EndDirection();
  }
}

void UIBaseBackground::ResetLayout() {
  ui::UITexture* texture = m_Texture.Get();
  if (!texture) return;
  texture->SetMaterial(nullptr);
  texture->SetColor({1, 1, 1, 1});
  engine::Transform& t = texture->transform();
  t.localPosition = {};
  t.localScale = engine::Vec3::One();
  t.localEulerAngles = {};
}

void UIBaseBackground::DisposeDummyTexture() {
  // The whole scene object is destroyed, not only the texture component, so its address is taken
  // while the reference is still valid.
  engine::GameObject* dummy = m_DummyTexture.Get() ? &m_DummyTexture->gameObject() : nullptr;
  if (!dummy) return;
  m_DummyTexture->SetMainTexture(nullptr);
  GetScene().DestroyImmediate(dummy);
  m_DummyTexture = nullptr;
}

void UIBaseBackground::FinishDirection() {
  // The flag makes a second call harmless: once a direction has ended, by either route, nothing is
  // replayed and no callback runs from here.
  if (!m_IsEnableDirection) return;
  StopVNCoroutine();
  if (m_Data) SetFinishedState(static_cast<int32_t>(m_Data->EFFECT));
  SetEnableDirection(false);
  ExecuteEndCallback();
  m_Data.reset();
}

void UIBaseBackground::SetFinishedState(int32_t effect) {
  using kEFFECT = VNBackgroundData::kEFFECT;
  ui::UITexture* texture = m_Texture.Get();
  if (!texture) return;
  engine::Transform& t = texture->transform();
  switch (static_cast<kEFFECT>(effect)) {
    case kEFFECT::FadeOut:
    // FadeInOut finishes invisible just as FadeOut does, so both end at alpha 0.
    case kEFFECT::FadeInOut:
      texture->SetAlpha(0);
      break;
    case kEFFECT::FadeIn:
      DisposeDummyTexture();
      texture->SetAlpha(1);
      break;
    case kEFFECT::FadeOutIn:
      // The direction may be cut before the new picture is in place. If it is already there, the
      // name check avoids a second load.
      UpdateTexture();
      texture->SetColor({1, 1, 1, 1});
      break;
    case kEFFECT::Flicker:
      texture->SetEnabled(true);
      break;
    case kEFFECT::Tilt:
      if (ui::UICamera* camera = m_Camera.Get()) {
        camera->SetOrthographicSize(1);
        camera->transform().localPosition = {};
      }
      break;
    case kEFFECT::HorizontalRotate:
    case kEFFECT::VerticalRotate:
      t.localEulerAngles = {};
      break;
    case kEFFECT::Reset:
      // Returns to the picture's own size, dropping any stretched or scaled size that
      // UpdateTexture gave it.
      if (const auto& picture = texture->MainTexturePicture()) {
        texture->SetDimensions(picture->Width(), picture->Height());
      }
      ResetLayout();
      break;
    case kEFFECT::LookLeft:
      // A quarter of the displayed width: 720 gives x = 180 here and -180 for LookRight.
      t.localPosition = {Width() / 4, 0, 0};
      break;
    case kEFFECT::LookRight:
      t.localPosition = {-Width() / 4, 0, 0};
      break;
    case kEFFECT::LookAround:
      t.localPosition = {};
      break;
    default:
      // Zoom codes are recognised by ZoomOf rather than listed as cases; a code it does not know
      // leaves the picture unchanged.
      if (const std::optional<kZOOM> zoom = ZoomOf(static_cast<kEFFECT>(effect))) {
        SetScale(ZoomEndScale(*zoom, Zooms()));
      }
      break;
  }
}

void UIBaseBackground::SetScale(float scale) {
  if (ui::UITexture* texture = m_Texture.Get()) {
    texture->transform().localScale = {scale, scale, 1};
  }
}

ZoomSettings UIBaseBackground::Zooms() const {
  return {Duration(), kZOOM_DELAY, kEXTREME_ZOOM_IN, m_Data ? m_Data->VALUE : 0.0f};
}

float UIBaseBackground::Width() const {
  const ui::UITexture* texture = m_Texture.Get();
  return texture ? static_cast<float>(texture->Width()) : 0.0f;
}

}  // namespace Quillmark

namespace Quillmark {

void UIBaseBackground::UpdateParticle() {
  if (m_Particles.empty()) return;
  ui::UITexture* texture = m_Texture.Get();
  const auto* picture = texture ? texture->MainTexturePicture().get() : nullptr;
  const VNBackgroundParticleData* entry = nullptr;
  if (picture) {
    for (const VNBackgroundParticleData& candidate : m_Particles) {
      if (candidate.IMAGE_NAME == picture->Name()) {
        entry = &candidate;
        break;
      }
    }
  }
  // The new picture has no effect of its own, so the one belonging to the previous picture is
  // given back.
  if (!entry) return DisposeParticle();
  VNParticleObject* attached = m_EnableParticle.Get();
  // Pop names the instance after its picture, so a matching name means the right effect is already
  // attached and need not restart.
  if (attached && attached->CacheGameObject().Name() == entry->IMAGE_NAME) return;
  VNParticleManager* manager = VNParticleManager::Instance();
  if (!manager) return;
  // The pool is created on first use, with a count of one.
  if (!manager->HasKey(entry->IMAGE_NAME)) manager->Create(*entry, 1);
  // The old effect is given back before m_EnableParticle is overwritten; afterwards nothing here
  // would refer to it.
  DisposeParticle();
  m_EnableParticle = manager->Pop(entry->IMAGE_NAME, &texture->transform());
  if (VNParticleObject* particle = m_EnableParticle.Get()) particle->Show();
}

void UIBaseBackground::DisposeParticle() {
  // For a particle, DisposeObject means a return to its pool. Clearing the reference keeps it from
  // being given back twice.
  if (VNParticleObject* particle = m_EnableParticle.Get()) particle->DisposeObject();
  m_EnableParticle = nullptr;
}

}  // namespace Quillmark
