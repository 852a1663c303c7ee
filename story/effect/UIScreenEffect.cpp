/*
 * Adds the game's own effects to the framework's screen layer. UpdateUI clears what the last row
 * left, then either hands the row to the base class or stores it and starts PlayGameDirection,
 * which awaits one coroutine and calls EndDirection. FinishDirection makes the same split:
 * framework codes finish in the base class, the others in SetGameFinishedState. m_PrevEffect
 * carries the last game effect from row to row, so that rain or fire can continue without a
 * restart.
 */
#include "story/effect/UIScreenEffect.h"

#include "engine/templates/Fields.h"
#include "engine/util/Random.h"
#include "framework/core/EnumExtension.h"
#include "story/layers/DirectionPhase.h"
#include "story/layers/ZoomDirection.h"

namespace {

// The explosion spots and the slide-out distance are worked out from this size, not from the real
// screen.
constexpr float kDESIGN_WIDTH = 720;
constexpr float kDESIGN_HEIGHT = 1280;

void SetOn(engine::Ref<engine::GameObject>& root, bool on) {
  if (engine::GameObject* object = root.Get()) object->SetActive(on);
}

}  // namespace

void UIScreenEffect::VisitFields(engine::FieldVisitor& v) {
  UIBaseScreenEffect::VisitFields(v);
  v.Field("m_RootOfExplosion", m_RootOfExplosion);
  v.Field("m_ParticleExplosion", m_ParticleExplosion);
  v.Field("m_RootOfRain", m_RootOfRain);
  v.Field("m_ParticleRain", m_ParticleRain);
  v.Field("m_RootOfFire", m_RootOfFire);
  v.Field("m_ParticleFire", m_ParticleFire);
  v.Field("m_DummyTexture", m_DummyTexture);
  v.Field("kZOOM_DELAY", kZOOM_DELAY);
  v.Field("kEXTREME_ZOOM_IN", kEXTREME_ZOOM_IN);
  v.Field("kMEDIUM_SHAKING_MIN", kMEDIUM_SHAKING_MIN);
  v.Field("kMEDIUM_SHAKING_MAX", kMEDIUM_SHAKING_MAX);
  v.Field("kSTRONG_SHAKING_MIN", kSTRONG_SHAKING_MIN);
  v.Field("kSTRONG_SHAKING_MAX", kSTRONG_SHAKING_MAX);
  v.Field("kJUMP_SPEED", kJUMP_SPEED);
  v.Field("kJUMP_HEIGHT", kJUMP_HEIGHT);
  v.Field("kEXPLOSION_RESTART_TIME", kEXPLOSION_RESTART_TIME);
}

void UIScreenEffect::Initialization() {
  UIBaseScreenEffect::Initialization();
  if (engine::GameObject* fire = m_RootOfFire.Get()) {
    // Keeps the position the fire was set up with; Notify and UpdateParticles put the fire back
    // there.
    m_PrevFirePos = fire->transform().localPosition.XY();
  }
}

// A direction cut short by hiding leaves no flag set and no camera moved.
void UIScreenEffect::Hide() {
  if (m_IsEnableDirection) {
    StopVNCoroutine();
    m_IsEnableDirection = false;
    ResetCamera();
  }
  UIBaseScreenEffect::Hide();
  if (ui::UITexture* dummy = m_DummyTexture.Get()) dummy->SetMainTexture(nullptr);
}

void UIScreenEffect::DisposeObject() {
  if (ui::UITexture* dummy = m_DummyTexture.Get()) dummy->SetMainTexture(nullptr);
  UIBaseScreenEffect::DisposeObject();
}

void UIScreenEffect::Notify(const Quillmark::EnumMessage& message) {
  // Messages other than UpdateAdIgnore are ignored.
  if (Quillmark::EnumExtension::Parse<kNOTIFY>(message) != kNOTIFY::UpdateAdIgnore) return;
  if (engine::GameObject* fire = m_RootOfFire.Get()) {
    fire->transform().localPosition = {m_PrevFirePos.x, m_PrevFirePos.y, 0};
  }
}

void UIScreenEffect::UpdateUI(VNScreenData& data) {
  if (ui::UITexture* dummy = m_DummyTexture.Get()) dummy->SetMainTexture(nullptr);
  // DisappearRight leaves the whole layer shifted to the right, so it returns to the origin before
  // a row of either kind is shown.
  CacheTransform().localPosition = {};
  if (IsDefinefEffect(data)) {
    // A framework row breaks the chain: rain or fire after it counts as a new start.
    m_PrevEffect = kEFFECT::None;
    ParticleObjectOff(data);
    return UIBaseScreenEffect::UpdateUI(data);
  }
  m_Data = data;
  ParticleObjectOff(data);
  // Raised even for a code that starts no coroutine; FinishDirection then ends the direction.
  SetEnableDirection(true);
  Show();
  UpdateTexture();
  const auto effect = static_cast<kEFFECT>(data.EFFECT);
  // A code of neither list starts nothing and waits for a tap.
  if (Quillmark::EnumExtension::IsDefined<kEFFECT>(static_cast<int32_t>(effect))) {
    StartDirection(PlayGameDirection(effect));
  }
  // Written after StartDirection, because UpdateParticles compares the earlier row's effect with
  // its own to tell a new start from a continuation.
  m_PrevEffect = effect;
}

void UIScreenEffect::ParticleObjectOff(const VNScreenData& data) {
  SetOn(m_RootOfExplosion, false);
  const auto effect = static_cast<kEFFECT>(data.EFFECT);
  const bool framework = IsDefinefEffect(data);
  // Rain stays on only when the last row and this one are both Rain and its root is already
  // active; fire follows the same rule. Rain after Rain goes on unbroken, while Fire after Rain
  // switches the rain off here and UpdateParticles switches the fire on.
  SetOn(m_RootOfRain, !framework && m_PrevEffect == kEFFECT::Rain && effect == kEFFECT::Rain &&
                          m_RootOfRain.Get() && m_RootOfRain->ActiveSelf());
  SetOn(m_RootOfFire, !framework && m_PrevEffect == kEFFECT::Fire && effect == kEFFECT::Fire &&
                          m_RootOfFire.Get() && m_RootOfFire->ActiveSelf());
}

Quillmark::ZoomSettings UIScreenEffect::Zooms() const {
  return {Duration(), kZOOM_DELAY, kEXTREME_ZOOM_IN, m_Data ? m_Data->VALUE : 0.0f};
}

engine::Task UIScreenEffect::PlayGameDirection(kEFFECT effect) {
  engine::Task direction;
  switch (effect) {
    case kEFFECT::Jump:
      direction = UpdateJump();
      break;
    case kEFFECT::Explosion:
      direction = UpdateExplosion();
      break;
    case kEFFECT::Rain:
    case kEFFECT::Fire:
      direction = UpdateParticles(effect);
      break;
    case kEFFECT::OpenRight:
    case kEFFECT::CloseLeft:
    case kEFFECT::OpenBoth:
    case kEFFECT::CloseBoth:
      direction = UpdateDoor(effect);
      break;
    case kEFFECT::MediumShaking:
    case kEFFECT::StrongShaking:
      direction = UpdateShakingSteps(effect);
      break;
    case kEFFECT::DisappearRight:
      direction = UpdateDispearRight();
      break;
    default:
      if (const std::optional<Quillmark::kZOOM> zoom = Quillmark::ZoomOf(effect)) {
        // UpdateTexture does not reset the scale, so the size left by an earlier zoom is passed on
        // as the current one; without a texture it is 1.
        const float scale = Texture() ? Texture()->transform().localScale.x : 1.0f;
        direction = Quillmark::PlayZoom(GetScene(), *zoom, Zooms(), scale,
                                        [this](float s) { TextureLocalScale(s); });
      }
      break;
  }
  // An effect without a coroutine leaves the task invalid; EndDirection still runs and closes the
  // direction.
  if (direction.Valid()) co_await direction;
  EndDirection();
}

engine::Task UIScreenEffect::UpdateJump() {
  // The call fills m_Camera for the lambda below; without a camera the jump ends at once.
  if (!MainCamera()) co_return;
  const float half = Duration() / 2;
  auto height = [this](float y) {
    if (ui::UICamera* camera = m_Camera.Get()) camera->transform().localPosition = {0, y, 0};
  };
  // With a height of 250, the camera is at 125 halfway up, at 250 at the turn and at 125 again
  // halfway down.
  engine::Task rise = Quillmark::TimedPhase(
      GetScene(), half, [this, height](float s) { height(kJUMP_HEIGHT * s); }, kJUMP_SPEED);
  co_await rise;
  engine::Task fall = Quillmark::TimedPhase(
      GetScene(), half, [this, height](float s) { height(kJUMP_HEIGHT - kJUMP_HEIGHT * s); },
      kJUMP_SPEED);
  co_await fall;
  ResetCamera();
}

engine::Task UIScreenEffect::UpdateExplosion() {
  SetOn(m_RootOfExplosion, true);
  const float duration = Duration();
  float elapsed = duration == kLIMITED ? Quillmark::kLIMITED_TIME : 0.0f;
  engine::Random& random = engine::Random::Shared();
  while (elapsed < duration) {
    // Counts planned steps, not measured time, so the number of bursts does not depend on the
    // frame rate. A duration of 1 with steps of 0.25 gives four bursts, and 0.6 gives three.
    elapsed += kEXPLOSION_RESTART_TIME;
    if (engine::ParticleSystem* burst = m_ParticleExplosion.Get()) burst->Play();
    engine::Task pause = Quillmark::WaitPhase(GetScene(), kEXPLOSION_RESTART_TIME);
    co_await pause;
    if (engine::GameObject* root = m_RootOfExplosion.Get()) {
      // The root moves after the pause, so the burst just played keeps its place and the next one
      // appears elsewhere, within 360 units sideways and 640 up or down.
      root->transform().localPosition = {random.Range(-kDESIGN_WIDTH / 2, kDESIGN_WIDTH / 2),
                                         random.Range(-kDESIGN_HEIGHT / 2, kDESIGN_HEIGHT / 2), 0};
    }
  }
  // Back to the origin, where the next explosion's first burst will play.
  if (engine::GameObject* root = m_RootOfExplosion.Get()) root->transform().localPosition = {};
}

engine::Task UIScreenEffect::UpdateParticles(kEFFECT effect) {
  const bool rain = effect == kEFFECT::Rain;
  engine::Ref<engine::GameObject>& root = rain ? m_RootOfRain : m_RootOfFire;
  engine::ParticleSystem* particles = rain ? m_ParticleRain.Get() : m_ParticleFire.Get();
  if (!rain && root.Get()) root->transform().localPosition = {m_PrevFirePos.x, m_PrevFirePos.y, 0};
  // A changed effect switches the root on and plays. A repeated one plays again only if its
  // particles have stopped, so a running shower is not restarted.
  if (m_PrevEffect != effect) {
    SetOn(root, true);
    if (particles) particles->Play();
  } else if (root.Get() && root->ActiveSelf() && particles && !particles->IsPlaying()) {
    particles->Play();
  }
  // An unlimited row ends its direction at once and leaves the particles running;
  // ParticleObjectOff switches them off when a later row does not continue them.
  if (m_Data && m_Data->DURATION == kLIMITED) co_return;
  engine::Task wait = Quillmark::WaitPhase(GetScene(), Duration());
  co_await wait;
  // The particle system is read again after the wait, since the earlier pointer may be out of
  // date. Its root stays active, which lets a repeated row resume it.
  if (engine::ParticleSystem* p = rain ? m_ParticleRain.Get() : m_ParticleFire.Get()) p->Stop();
}

engine::Task UIScreenEffect::UpdateDoor(kEFFECT effect) {
  engine::Animation* animation = m_Animation.Get();
  if (!animation || !m_IsUseAnimation) co_return;
  if (effect == kEFFECT::OpenBoth || effect == kEFFECT::CloseBoth) {
    ui::UITexture* dummy = m_DummyTexture.Get();
    if (dummy && Texture() && Texture()->MainTexturePicture()) {
      // The two-sided doors get the same picture, at the same size, in the second texture.
      // UpdateUI and Hide clear it again.
      dummy->SetMainTexture(Texture()->MainTexturePicture());
      dummy->SetDimensions(Texture()->MainTexturePicture()->Width(),
                           Texture()->MainTexturePicture()->Height());
    }
  }
  // The enumerator's name doubles as the clip's name, so renaming a door value breaks the link to
  // its clip.
  animation->CrossFade(std::string(engine::EnumName(effect)));
  // One frame passes before IsPlaying is first asked.
  co_await engine::NextFrame();
  while (m_Animation.Get() && m_Animation->IsPlaying()) co_await engine::NextFrame();
}

engine::Task UIScreenEffect::UpdateShakingSteps(kEFFECT effect) {
  if (!MainCamera()) co_return;
  const bool strong = effect == kEFFECT::StrongShaking;
  // The strength changes only the vertical range; the sideways range is 15 units either way for
  // both.
  const float low = strong ? kSTRONG_SHAKING_MIN : kMEDIUM_SHAKING_MIN;
  const float high = strong ? kSTRONG_SHAKING_MAX : kMEDIUM_SHAKING_MAX;
  const float duration = Duration();
  float elapsed = duration == kLIMITED ? Quillmark::kLIMITED_TIME : 0.0f;
  engine::Random& random = engine::Random::Shared();
  while (elapsed < duration) {
    if (ui::UICamera* camera = m_Camera.Get()) {
      camera->transform().localPosition = {random.Range(-15.0f, 15.0f), random.Range(low, high), 0};
    }
    elapsed += GetScene().GetTime().DeltaTime();
    co_await engine::NextFrame();
  }
  ResetCamera();
}

engine::Task UIScreenEffect::UpdateDispearRight() {
  const engine::Vec3 start = CacheTransform().localPosition;
  const float width = Texture() ? static_cast<float>(Texture()->Width()) : 0.0f;
  // Half the design width plus half the picture's width takes a centred picture just past the
  // right edge: at 720 wide it moves 360 + 360 = 720, and its left edge lands at 360.
  const engine::Vec3 end = start + engine::Vec3{kDESIGN_WIDTH / 2 + width / 2, 0, 0};
  engine::Task slide = Quillmark::TimedPhase(GetScene(), Duration(), [this, start, end](float s) {
    CacheTransform().localPosition = engine::Lerp(start, end, s);
  });
  co_await slide;
  CacheTransform().localPosition = end;
}

void UIScreenEffect::FinishDirection() {
  if (!m_Data) return;  // no stored record: nothing to finish
  if (m_Data && IsDefinefEffect(*m_Data)) return UIBaseScreenEffect::FinishDirection();
  if (!m_IsEnableDirection) return;
  // Stopped before the end state is set, so that the coroutine cannot move things again
  // afterwards.
  StopVNCoroutine();
  if (m_Data) SetGameFinishedState(static_cast<kEFFECT>(m_Data->EFFECT));
  SetEnableDirection(false);
  m_Data.reset();
}

void UIScreenEffect::SetGameFinishedState(kEFFECT effect) {
  switch (effect) {
    case kEFFECT::Jump:
    case kEFFECT::MediumShaking:
    case kEFFECT::StrongShaking:
      ResetCamera();
      break;
    case kEFFECT::Explosion:
      if (engine::GameObject* root = m_RootOfExplosion.Get()) root->transform().localPosition = {};
      break;
    case kEFFECT::OpenRight:
      AnimClipExit(kANIMATION::OpenRight);
      break;
    case kEFFECT::CloseLeft:
      AnimClipExit(kANIMATION::CloseLeft);
      break;
    case kEFFECT::OpenBoth:
      AnimClipExit(kANIMATION::OpenBoth);
      break;
    case kEFFECT::CloseBoth:
      AnimClipExit(kANIMATION::CloseBoth);
      break;
    case kEFFECT::DisappearRight: {
      const float width = Texture() ? static_cast<float>(Texture()->Width()) : 0.0f;
      CacheTransform().localPosition =
          CacheTransform().localPosition + engine::Vec3{kDESIGN_WIDTH / 2 + width / 2, 0, 0};
      break;
    }
    default:
      if (const std::optional<Quillmark::kZOOM> zoom = Quillmark::ZoomOf(effect)) {
        // Zooms reads VALUE from m_Data, which is why FinishDirection drops the record only after
        // this call.
        TextureLocalScale(Quillmark::ZoomEndScale(*zoom, Zooms()));
      }
      break;
  }
}

void UIScreenEffect::TextureLocalScale(float scale) {
  if (ui::UITexture* texture = Texture()) texture->transform().localScale = {scale, scale, 1};
}

void UIScreenEffect::AnimClipExit(kANIMATION clip) {
  engine::Animation* animation = m_Animation.Get();
  engine::AnimationState* state =
      animation ? animation->GetState(std::string(engine::EnumName(clip))) : nullptr;
  // Moves the clip to its last moment instead of waiting for it; without an animation or a
  // matching state nothing happens.
  if (state) state->SetTime(state->Length());
}
