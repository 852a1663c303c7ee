// The framework's background directions, each a frame-driven task of the layer.
#include <cmath>
#include <numbers>

#include "framework/screens/GameManager.h"
#include "story/background/UIBaseBackground.h"
#include "story/layers/DirectionPhase.h"
#include "story/layers/ZoomDirection.h"

namespace Quillmark {

namespace {

using kEFFECT = VNBackgroundData::kEFFECT;

// HasInstance is asked first, so Instance is not called without a manager. A missing manager or a
// height of 0 or less gives 1280.
float GameScreenHeight() {
  GameManager* manager = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
  const float height = manager ? manager->GameScreenSize().y : 0.0f;
  return height > 0 ? height : 1280.0f;
}

// The y component of the quaternion of a turn of `degrees` about the vertical axis: 0
// when the picture is not turned (or turned a whole number of times).
bool IsTurnedAboutY(float degrees) {
  // A quaternion holds half the angle, hence 360 and not 180. A turn of 180 degrees gives sin(90°)
  // = 1, so turned; 360 gives sin(180°), which rounding leaves just off 0 and the tolerance takes
  // as not turned.
  const float half = degrees * std::numbers::pi_v<float> / 360.0f;
  return std::abs(std::sin(half)) > 1e-4f;
}

}  // namespace

// Picks the task for an effect code, awaits it after the switch and then calls EndDirection. Each
// direction calls UpdateTexture itself at the moment the new picture should appear; FadeOut does
// not call it and so fades the picture already there.
engine::Task UIBaseBackground::PlayDirection(int32_t effect) {
  engine::Task direction;
  switch (static_cast<kEFFECT>(effect)) {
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
    case kEFFECT::Tilt:
      direction = UpdateTilt();
      break;
    case kEFFECT::HorizontalRotate:
      direction = UpdateHorizontalRotate();
      break;
    case kEFFECT::VerticalRotate:
      direction = UpdateVerticalRotate();
      break;
    case kEFFECT::Reset:
      direction = UpdateReset();
      break;
    case kEFFECT::LookLeft:
      direction = UpdateLookLeft();
      break;
    case kEFFECT::LookRight:
      direction = UpdateLookRight();
      break;
    case kEFFECT::LookAround:
      direction = UpdateLookAround();
      break;
    default:
      // Zooms have no cases of their own; ZoomOf picks them out. The scale is read after
      // UpdateTexture, so the zoom starts from the scale the new picture has. An effect ZoomOf
      // does not know leaves the task invalid, and the picture is then updated with no direction.
      if (const std::optional<kZOOM> zoom = ZoomOf(static_cast<kEFFECT>(effect))) {
        UpdateTexture();
        const float scale = m_Texture.Get() ? m_Texture->transform().localScale.x : 1.0f;
        direction = PlayZoom(GetScene(), *zoom, Zooms(), scale, [this](float s) { SetScale(s); });
      }
      break;
  }
  if (direction.Valid()) {
    co_await direction;
  } else {
    UpdateTexture();
  }
  EndDirection();
}

engine::Task UIBaseBackground::UpdateFadeOut() {
  engine::Task fade = TimedPhase(GetScene(), Duration(), [this](float s) {
    // The texture is fetched again at each step, here and in the other directions, so one that is
    // gone by then is skipped while the timing runs on.
    if (ui::UITexture* texture = m_Texture.Get()) texture->SetAlpha(1 - s);
  });
  co_await fade;
}

// A crossfade: a copy of the old picture stays in place while the new one rises from alpha 0 to 1
// over it. The copy has to be made before UpdateTexture, which changes the picture and its layout.
engine::Task UIBaseBackground::UpdateFadeIn() {
  ui::UITexture* texture = m_Texture.Get();
  if (texture) {
    engine::GameObject* copy = GetScene().CreateObject("DummyTexture", &CacheGameObject());
    ui::UITexture* dummy = copy->AddComponent<ui::UITexture>();
    dummy->SetMainTexture(texture->MainTexturePicture());
    dummy->SetDimensions(texture->Width(), texture->Height());
    // One less in depth, so that the copy lies behind the picture fading in.
    dummy->SetDepth(texture->Depth() - 1);
    copy->transform().localPosition = texture->transform().localPosition;
    copy->transform().localScale = texture->transform().localScale;
    m_DummyTexture = dummy;
  }
  UpdateTexture();
  if (texture) texture->SetAlpha(0);
  engine::Task fade = TimedPhase(GetScene(), Duration(), [this](float s) {
    if (ui::UITexture* t = m_Texture.Get()) t->SetAlpha(s);
  });
  co_await fade;
  DisposeDummyTexture();
}

// Shows the new picture and hides it again, half the time each: a duration of 2 gives 1 second in
// and 1 out, ending at alpha 0.
engine::Task UIBaseBackground::UpdateFadeInOut() {
  UpdateTexture();
  auto alpha = [this](float a) {
    if (ui::UITexture* t = m_Texture.Get()) t->SetAlpha(a);
  };
  alpha(0);
  const float half = Duration() / 2;
  engine::Task in = TimedPhase(GetScene(), half, [alpha](float s) { alpha(s); });
  co_await in;
  engine::Task out = TimedPhase(GetScene(), half, [alpha](float s) { alpha(1 - s); });
  co_await out;
}

engine::Task UIBaseBackground::UpdateFadeOutIn() {
  auto alpha = [this](float a) {
    if (ui::UITexture* t = m_Texture.Get()) t->SetAlpha(a);
  };
  const float half = Duration() / 2;
  engine::Task out = TimedPhase(GetScene(), half, [alpha](float s) { alpha(1 - s); });
  co_await out;
  // The pictures are swapped between the halves, while the old one is at alpha 0, and alpha is set
  // again so that the new one also starts unseen.
  UpdateTexture();
  alpha(0);
  engine::Task in = TimedPhase(GetScene(), half, [alpha](float s) { alpha(s); });
  co_await in;
}

engine::Task UIBaseBackground::UpdateFlicker() {
  UpdateTexture();
  const float duration = Duration();
  // For kLIMITED the clock starts at kLIMITED_TIME instead of 0, so the flicker runs over the span
  // between those two values.
  float elapsed = duration == kLIMITED ? kLIMITED_TIME : 0.0f;
  float since = 0;
  while (elapsed < duration) {
    const float dt = GetScene().GetTime().DeltaTime();
    elapsed += dt;
    since += dt;
    if (since >= kFLICKER_DELAY) {
      // Set to 0 rather than reduced by the delay, so time over the delay is dropped and there is
      // at most one toggle per frame.
      since = 0;
      if (ui::UITexture* t = m_Texture.Get()) t->SetEnabled(!t->Enabled());
    }
    co_await engine::NextFrame();
  }
  // The last toggle may have left the texture off, so it is switched on at the end.
  if (ui::UITexture* t = m_Texture.Get()) t->SetEnabled(true);
}

engine::Task UIBaseBackground::UpdateTilt() {
  UpdateTexture();
  ui::UICamera* camera = m_Camera.Get();
  if (camera) camera->SetOrthographicSize(0.5f);
  // Half of the half height: 1280 gives 320. In the first half the camera climbs from -320 to 320
  // at size 0.5; in the second it returns to 0 while the size grows to 1.
  const float quarter = GameScreenHeight() * 0.5f * 0.5f;
  const engine::Vec3 start{0, -quarter, 0}, end{0, quarter, 0};
  const float half = Duration() / 2;
  engine::Task rise = TimedPhase(GetScene(), half, [this, start, end](float s) {
    if (ui::UICamera* c = m_Camera.Get())
      c->transform().localPosition = engine::Lerp(start, end, s);
  });
  co_await rise;
  engine::Task back = TimedPhase(GetScene(), half, [this, end](float s) {
    if (ui::UICamera* c = m_Camera.Get()) {
      c->SetOrthographicSize(0.5f + 0.5f * s);
      c->transform().localPosition = engine::Lerp(end, engine::Vec3{}, s);
    }
  });
  co_await back;
}

// The member pointer names the angle to turn, so one loop serves both z and y. elapsed decides
// when the loop ends, while turned is the place within the current turn.
engine::Task UIBaseBackground::EndlessTurn(float engine::Vec3::*axis) {
  float elapsed = kLIMITED_TIME, turned = 0;
  while (elapsed < kLIMITED) {
    // The time over a full turn is carried on, which keeps the rotation even. If a turn took 4
    // seconds, 4.1 would go on from 0.1.
    if (turned >= kLIMITED_ROTATE_TIME) turned -= kLIMITED_ROTATE_TIME;
    const float dt = GetScene().GetTime().DeltaTime();
    elapsed += dt;
    turned += dt;
    if (ui::UITexture* t = m_Texture.Get()) {
      t->transform().localEulerAngles.*axis = 360.0f * PhaseRatio(turned, kLIMITED_ROTATE_TIME);
    }
    co_await engine::NextFrame();
  }
}

engine::Task UIBaseBackground::UpdateHorizontalRotate() {
  UpdateTexture();
  if (Duration() == kLIMITED) {
    engine::Task turn = EndlessTurn(&engine::Vec3::z);
    co_await turn;
    co_return;
  }
  engine::Task turn = TimedPhase(GetScene(), Duration(), [this](float s) {
    if (ui::UITexture* t = m_Texture.Get()) t->transform().localEulerAngles.z = 360.0f * s;
  });
  co_await turn;
}

engine::Task UIBaseBackground::UpdateVerticalRotate() {
  // Read before the new picture's layout reset puts the rotation back to none.
  const bool turned = m_Texture.Get() && IsTurnedAboutY(m_Texture->transform().localEulerAngles.y);
  UpdateTexture();
  // The duration picks one of three ways: kLIMITED turns on and on, 0 makes a half turn, and other
  // values give one full turn in that time. Missing data counts as 0.
  const float duration = m_Data ? m_Data->DURATION : 0.0f;
  auto setAngle = [this](float degrees) {
    if (ui::UITexture* t = m_Texture.Get()) t->transform().localEulerAngles.y = degrees;
  };
  if (duration == kLIMITED) {
    engine::Task turn = EndlessTurn(&engine::Vec3::y);
    co_await turn;
  } else if (duration == 0) {
    // UpdateTexture has reset the angle, so the start is set anew. An unturned picture goes from 0
    // to 180 and a turned one from -180, which looks the same as 180, to 0; two half turns thus
    // run in the same sense.
    const float from = turned ? -180.0f : 0.0f, to = turned ? 0.0f : 180.0f;
    setAngle(from);
    // A fixed step per frame, not frame time.
    for (float progress = 0; progress < 1;) {
      progress += 0.03f;
      // Each step is 0.03 * 180 = 5.4 degrees. After 33 steps progress is about 0.99, and the 34th
      // passes 1 and is clamped, so the turn ends exactly on its target.
      setAngle(from + (to - from) * std::clamp(progress, 0.0f, 1.0f));
      co_await engine::NextFrame();
    }
  } else {
    engine::Task turn =
        TimedPhase(GetScene(), duration, [setAngle](float s) { setAngle(360 * s); });
    co_await turn;
  }
}

engine::Task UIBaseBackground::UpdateReset() {
  UpdateTexture();
  engine::Task wait = WaitPhase(GetScene(), m_Data ? m_Data->DURATION : 0.0f);
  co_await wait;
  // Set after the wait and before PlayDirection goes on to EndDirection.
  SetFinishedState(static_cast<int32_t>(kEFFECT::Reset));
}

// Writes the whole position, so y and z offsets are put to 0 during the move.
engine::Task UIBaseBackground::MoveX(float from, float to, float duration) {
  engine::Task move = TimedPhase(GetScene(), duration, [this, from, to](float s) {
    if (ui::UITexture* t = m_Texture.Get())
      t->transform().localPosition = {from + (to - from) * s, 0, 0};
  });
  co_await move;
}

engine::Task UIBaseBackground::UpdateLookLeft() {
  UpdateTexture();
  // The picture slides right, so the view seems to turn left: a width of 800 moves x from 0 to
  // 200. UpdateLookRight mirrors this with -200.
  engine::Task move = MoveX(0, Width() / 4, Duration());
  co_await move;
}

engine::Task UIBaseBackground::UpdateLookRight() {
  UpdateTexture();
  engine::Task move = MoveX(0, -Width() / 4, Duration());
  co_await move;
}

// This move and the next two join end to end, each starting at the x where the one before stopped:
// 0, a quarter width, minus a quarter width, 0. Changing one end point alone would make the
// picture jump.
engine::Task UIBaseBackground::UpdateCenterToLeftMove(float duration) {
  engine::Task move = MoveX(0, Width() / 4, duration);
  co_await move;
}

engine::Task UIBaseBackground::UpdateLeftToRightMove(float duration) {
  engine::Task move = MoveX(Width() / 4, -Width() / 4, duration);
  co_await move;
}

engine::Task UIBaseBackground::UpdateRightToCenterMove(float duration) {
  engine::Task move = MoveX(-Width() / 4, 0, duration);
  co_await move;
}

engine::Task UIBaseBackground::UpdateLookAround() {
  UpdateTexture();
  // Moves are scaled from a quarter of the duration, pauses from the whole. For a duration of 8,
  // the first move takes 2 * kLOOK_CENTER_MOVE_SPEED and each pause 8 * kLOOK_WAIT_TIME. The speed
  // constants multiply time, so a larger one makes a slower move.
  const float d = Duration(), q = d / 4;
  engine::Task toLeft = UpdateCenterToLeftMove(q * kLOOK_CENTER_MOVE_SPEED);
  co_await toLeft;
  engine::Task pause = WaitPhase(GetScene(), d * kLOOK_WAIT_TIME);
  co_await pause;
  engine::Task across = UpdateLeftToRightMove(q * kLOOK_LEFT_RIGHT_MOVE_SPEED);
  co_await across;
  engine::Task pauseAgain = WaitPhase(GetScene(), d * kLOOK_WAIT_TIME);
  co_await pauseAgain;
  engine::Task back = UpdateRightToCenterMove(q * kLOOK_CENTER_MOVE_SPEED);
  co_await back;
}

}  // namespace Quillmark
