/*
 * Shows a story row's picture and runs its effect as a coroutine. UpdateUI stores the row in
 * m_Data, updates the texture and starts PlayDirection, which awaits one Update coroutine and
 * closes with EndDirection. FinishDirection is the short cut: it stops the coroutine and has
 * SetFinishedState apply the effect's end state at once. Both ways share m_Data, m_Texture and
 * m_Camera, so a change to how an effect ends belongs in its coroutine and in SetFinishedState
 * alike.
 */
#include "story/effect/UIBaseScreenEffect.h"

#include "engine/media/AnimationClip.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "engine/util/Random.h"
#include "framework/core/EnumExtension.h"
#include "framework/util/UtilManager.h"
#include "story/layers/DirectionPhase.h"
#include "story/layers/VNResource.h"

namespace Quillmark {

using kEFFECT = VNScreenData::kEFFECT;

void UIBaseScreenEffect::VisitFields(engine::FieldVisitor& v) {
  UIBaseVNLayer::VisitFields(v);
  v.Field("kCAMERA_TAG", kCAMERA_TAG);
  v.Field("kBUNDLE_NAME", kBUNDLE_NAME);
  v.Field("kBUNDLE_PATH", kBUNDLE_PATH);
  v.Field("kDURATION", kDURATION);
  v.Field("kBOUNCE_SCALE", kBOUNCE_SCALE);
  v.Field("kFLICKER_DELAY", kFLICKER_DELAY);
  v.Field("kFLASH_OUT_CLIP", kFLASH_OUT_CLIP);
  v.Field("m_Animation", m_Animation);
  v.Field("m_IsUseAnimation", m_IsUseAnimation);
  v.Field("m_Texture", m_Texture);
}

void UIBaseScreenEffect::DisposeObject() {
  m_Camera = nullptr;
  m_Data.reset();
  if (ui::UITexture* texture = m_Texture.Get()) texture->SetMainTexture(nullptr);
}

void UIBaseScreenEffect::Hide() {
  UIBaseVNLayer::Hide();
  if (ui::UITexture* texture = m_Texture.Get()) texture->SetMainTexture(nullptr);
}

ui::UICamera* UIBaseScreenEffect::MainCamera() {
  // The lookup by tag runs only while m_Camera is empty, so it is repeated after DisposeObject
  // clears the reference.
  if (!m_Camera.Get()) {
    if (UtilManager* util = UtilManager::Instance()) {
      m_Camera = util->FindObject<ui::UICamera>(kCAMERA_TAG);
    }
  }
  return m_Camera.Get();
}

void UIBaseScreenEffect::ResetCamera() {
  // Reads m_Camera rather than calling MainCamera, so a reset does not look up a camera that no
  // effect has used.
  if (ui::UICamera* camera = m_Camera.Get()) camera->transform().localPosition = {};
}

std::shared_ptr<engine::Texture> UIBaseScreenEffect::GetResource(const std::string& path) const {
  return LoadStoryTexture(kBUNDLE_NAME, path);
}

bool UIBaseScreenEffect::IsDefinefEffect(const VNScreenData& data) const {
  // Tests the code against the framework's own enum. None belongs to that enum too, so a row with
  // just a picture counts as a framework row.
  return EnumExtension::IsDefined<kEFFECT>(static_cast<int32_t>(data.EFFECT));
}

float UIBaseScreenEffect::Duration() const {
  // Without a stored row, as after DisposeObject or FinishDirection, kDURATION applies alone.
  return m_Data ? DirectionDuration(m_Data->DURATION, kDURATION) : kDURATION;
}

void UIBaseScreenEffect::UpdateUI(VNScreenData& data) {
  m_Data = data;
  // A row with neither picture nor effect closes the layer. An effect without a picture goes on,
  // since a shaking needs only the camera.
  if (data.IMAGE_NAME.empty() && data.EFFECT == kEFFECT::None) return Hide();
  // Raised before the direction starts, because FinishDirection ignores a call while the flag is
  // false.
  m_IsEnableDirection = true;
  Show();
  UpdateTexture();
  switch (data.EFFECT) {
    case kEFFECT::FadeOut:
    case kEFFECT::FadeIn:
    case kEFFECT::FadeInOut:
    case kEFFECT::FadeOutIn:
    case kEFFECT::Flicker:
    case kEFFECT::FlashOut:
    case kEFFECT::Bounce:
    case kEFFECT::Shaking:
      StartDirection(PlayDirection(data.EFFECT));
      break;
    default:
      // A picture without a direction has nothing to finish, so the flag goes down again and the
      // picture stays.
      m_IsEnableDirection = false;
      break;
  }
}

void UIBaseScreenEffect::EndDirection() {
  // The direction's own coroutine calls this as its last step, so the id is cleared here and no
  // stop is needed.
  m_Coroutine = 0;
  SetEnableDirection(false);
}

void UIBaseScreenEffect::UpdateTexture() {
  ui::UITexture* texture = m_Texture.Get();
  if (!texture) return;
  const std::string name = m_Data ? m_Data->IMAGE_NAME : std::string();
  if (name.empty()) {
    texture->SetMainTexture(nullptr);
    texture->SetEnabled(false);
    return;
  }
  // Undoes what an earlier fade did to the alpha. The scale is not touched here, so a zoomed
  // picture keeps its size.
  texture->SetColor({1, 1, 1, 1});
  texture->transform().localPosition = {};
  const auto& shown = texture->MainTexturePicture();
  // The loaded picture's name is compared with the row's, so a row that repeats the picture does
  // not load it again.
  if (!shown || shown->Name() != name) {
    std::shared_ptr<engine::Texture> loaded = GetResource(StoryPath(kBUNDLE_PATH, name));
    // The null test must come before the next line moves the pointer away.
    texture->SetEnabled(loaded != nullptr);
    texture->SetMainTexture(std::move(loaded));
  }
  if (const auto& picture = texture->MainTexturePicture()) {
    // Also reached when the load was skipped; a flicker cut short may have left the texture
    // switched off.
    texture->SetEnabled(true);
    texture->SetDimensions(picture->Width(), picture->Height());
  }
}

void UIBaseScreenEffect::SetAlpha(float alpha) {
  if (ui::UITexture* texture = m_Texture.Get()) texture->SetAlpha(alpha);
}

engine::Task UIBaseScreenEffect::PlayDirection(kEFFECT effect) {
  engine::Task direction;
  switch (effect) {
    case kEFFECT::FadeOut:
      direction = UpdateFadeOut();
      break;
    case kEFFECT::FadeIn:
      direction = UpdateFadeIn();
      break;
    case kEFFECT::FadeInOut:
      direction = UpdateFadeInOut();
      break;
    case kEFFECT::FadeOutIn:
      direction = UpdateFadeOutIn();
      break;
    case kEFFECT::Flicker:
      direction = UpdateFlicker();
      break;
    case kEFFECT::FlashOut:
      direction = UpdateFlashOut();
      break;
    case kEFFECT::Bounce:
      direction = UpdateBounce();
      break;
    case kEFFECT::Shaking:
      direction = UpdateShaking();
      break;
    default:
      break;
  }
  // An effect whose coroutine returns early, for lack of an animation or a camera, still gets to
  // EndDirection and does not leave the direction open.
  if (direction.Valid()) co_await direction;
  EndDirection();
}

engine::Task UIBaseScreenEffect::UpdateFadeOut() {
  engine::Task fade = TimedPhase(GetScene(), Duration(), [this](float s) { SetAlpha(1 - s); });
  co_await fade;
  // Sets the exact end value, so the result does not hang on the last step the phase delivered.
  SetAlpha(0);
}

engine::Task UIBaseScreenEffect::UpdateFadeIn() {
  engine::Task fade = TimedPhase(GetScene(), Duration(), [this](float s) { SetAlpha(s); });
  co_await fade;
  SetAlpha(1);
}

engine::Task UIBaseScreenEffect::UpdateFadeInOut() {
  // Each way gets half of the time: with a duration of 1, the alpha rises for 0.5 and falls for
  // 0.5.
  const float half = Duration() / 2;
  engine::Task in = TimedPhase(GetScene(), half, [this](float s) { SetAlpha(s); });
  co_await in;
  engine::Task out = TimedPhase(GetScene(), half, [this](float s) { SetAlpha(1 - s); });
  co_await out;
}

engine::Task UIBaseScreenEffect::UpdateFadeOutIn() {
  const float half = Duration() / 2;
  engine::Task out = TimedPhase(GetScene(), half, [this](float s) { SetAlpha(1 - s); });
  co_await out;
  engine::Task in = TimedPhase(GetScene(), half, [this](float s) { SetAlpha(s); });
  co_await in;
}

engine::Task UIBaseScreenEffect::UpdateFlicker() {
  const float duration = Duration();
  // An unlimited duration is -1, and a count from 0 would end the loop before its first pass;
  // hence the separate start value.
  float elapsed = duration == kLIMITED ? kLIMITED_TIME : 0.0f;
  float since = 0;
  while (elapsed < duration) {
    const float dt = GetScene().GetTime().DeltaTime();
    elapsed += dt;
    since += dt;
    if (since >= kFLICKER_DELAY) {
      // The surplus is dropped and at most one switch happens per frame. With frames of 0.02 and a
      // delay of 0.05, the picture toggles every third frame, at 0.06.
      since = 0;
      if (ui::UITexture* t = m_Texture.Get()) t->SetEnabled(!t->Enabled());
    }
    co_await engine::NextFrame();
  }
  // The number of switches depends on the frame rate, so the picture is cleared outright instead
  // of keeping the last on or off state.
  SetFinishedState(kEFFECT::Flicker);
}

std::string UIBaseScreenEffect::FlashOutClipName() const {
  // Animation states are found by the clip's own name, not by its resource path, so the clip is
  // loaded to read it.
  auto clip = engine::Resources::Shared().Load<engine::AnimationClip>(kFLASH_OUT_CLIP);
  return clip ? clip->Name() : std::string();
}

engine::Task UIBaseScreenEffect::UpdateFlashOut() {
  engine::Animation* animation = m_Animation.Get();
  if (!animation || !m_IsUseAnimation) co_return;
  auto clip = engine::Resources::Shared().Load<engine::AnimationClip>(kFLASH_OUT_CLIP);
  if (!clip) co_return;
  const std::string name = clip->Name();
  // Added once under its own name, the same name SetFinishedState uses to find the state.
  if (!animation->GetClip(name)) animation->AddClip(clip, name);
  animation->Play(name);
  while (m_Animation.Get() && m_Animation->IsPlaying()) co_await engine::NextFrame();
}

engine::Task UIBaseScreenEffect::UpdateBounce() {
  // A VALUE of 0 means the row gives no peak, and kBOUNCE_SCALE is used.
  const float peak = m_Data && m_Data->VALUE != 0 ? m_Data->VALUE : kBOUNCE_SCALE;
  const float half = Duration() / 2;
  auto scale = [this](float s) {
    if (ui::UITexture* t = m_Texture.Get()) t->transform().localScale = {s, s, 1};
  };
  // With a peak of 1.5, the scale is 1.25 halfway through the swell and 1.25 again halfway through
  // the shrink.
  engine::Task swell =
      TimedPhase(GetScene(), half, [scale, peak](float s) { scale(1 + (peak - 1) * s); });
  co_await swell;
  engine::Task shrink =
      TimedPhase(GetScene(), half, [scale, peak](float s) { scale(peak + (1 - peak) * s); });
  co_await shrink;
  scale(1);
}

engine::Task UIBaseScreenEffect::UpdateShaking() {
  // The call also fills m_Camera, which the loop and ResetCamera read.
  if (!MainCamera()) co_return;
  const float duration = Duration();
  float elapsed = duration == kLIMITED ? kLIMITED_TIME : 0.0f;
  engine::Random& random = engine::Random::Shared();
  while (elapsed < duration) {
    elapsed += GetScene().GetTime().DeltaTime();
    if (ui::UICamera* camera = m_Camera.Get()) {
      // Each offset replaces the last one instead of adding to it, so the camera stays within 5
      // units of its origin on both axes.
      camera->transform().localPosition = {random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f), 0};
    }
    co_await engine::NextFrame();
  }
  ResetCamera();
}

void UIBaseScreenEffect::FinishDirection() {
  if (!m_IsEnableDirection) return;
  // The coroutine is stopped first, or it could overwrite the end state set below. The record goes
  // last because its EFFECT picks that state.
  StopVNCoroutine();
  if (m_Data) SetFinishedState(m_Data->EFFECT);
  SetEnableDirection(false);
  m_Data.reset();
}

// Sets what a full run of the effect would leave behind. UpdateFlicker also ends through here, so
// its case must suit both a natural end and a cut.
void UIBaseScreenEffect::SetFinishedState(kEFFECT effect) {
  ui::UITexture* texture = m_Texture.Get();
  switch (effect) {
    case kEFFECT::FadeOut:
    case kEFFECT::FadeInOut:
      SetAlpha(0);
      break;
    case kEFFECT::FadeIn:
      SetAlpha(1);
      break;
    case kEFFECT::FadeOutIn:
      if (texture) texture->SetColor({1, 1, 1, 1});
      break;
    case kEFFECT::Flicker:
      if (texture) {
        texture->SetMainTexture(nullptr);
        texture->SetEnabled(false);
      }
      break;
    case kEFFECT::FlashOut:
      // The state the clip setting names jumps to its end, whatever the component's order.
      if (engine::Animation* animation = m_Animation.Get()) {
        if (engine::AnimationState* state = animation->GetState(FlashOutClipName())) {
          state->SetTime(state->Length());
        }
      }
      break;
    case kEFFECT::Bounce:
      if (texture) texture->transform().localScale = engine::Vec3::One();
      break;
    case kEFFECT::Shaking:
      ResetCamera();
      break;
    default:
      break;
  }
}

}  // namespace Quillmark
