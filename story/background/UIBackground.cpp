/*
 * Plays the game's own background directions and hands framework codes to the base class. UpdateUI
 * puts the picture back to rest, stores the row in m_Data and starts PlayGameDirection, which runs
 * one effect and then calls EndDirection. FinishDirection is the other way out: it stops the
 * running task and writes the effect's end state directly. A new effect therefore needs a case in
 * both PlayGameDirection and SetGameFinishedState, and the two must leave the picture looking the
 * same.
 */
#include "story/background/UIBackground.h"

#include "engine/templates/Fields.h"
#include "engine/util/Random.h"
#include "framework/screens/GameManager.h"
#include "story/effect/UIScreenEffect.h"
#include "story/layers/DirectionPhase.h"
#include "story/layers/VNResource.h"

namespace {

constexpr const char* kBLUR_PARAMETER = "_Distance";
constexpr const char* kREFRACTION_PARAMETER = "_Magnitude";

// The codes have gaps (6, then 16, then 20 to 23), so membership is tested rather than a range.
bool IsGameEffect(int32_t code) {
  return Quillmark::EnumExtension::IsDefined<UIBackground::kEFFECT>(code);
}

}  // namespace

void UIBackground::VisitFields(engine::FieldVisitor& v) {
  UIBaseBackground::VisitFields(v);
  v.Field("kSHAKING_MIN", kSHAKING_MIN);
  v.Field("kSHAKING_MAX", kSHAKING_MAX);
  v.Field("kMEDIUM_SHAKING_MIN", kMEDIUM_SHAKING_MIN);
  v.Field("kMEDIUM_SHAKING_MAX", kMEDIUM_SHAKING_MAX);
  v.Field("kBLUR_MAX", kBLUR_MAX);
  v.Field("m_MatBulr", m_MatBulrName);
  v.Field("kREFRACTION_MAX", kREFRACTION_MAX);
  v.Field("m_MatRefraction", m_MatRefractionName);
  v.Field("kSHADOW_COLOR", kSHADOW_COLOR);
  // The lookups come after the name fields are visited, because the visitor may replace the
  // default names.
  m_MatBulr = Quillmark::SharedMaterial(m_MatBulrName);
  m_MatRefraction = Quillmark::SharedMaterial(m_MatRefractionName);
}

// A direction cut short by hiding leaves no flag set and no camera moved.
void UIBackground::Hide() {
  if (m_IsEnableDirection) {
    // Stopped first, so that no later step of the direction can move the camera after it is put
    // back.
    StopVNCoroutine();
    m_IsEnableDirection = false;
    if (ui::UICamera* camera = m_Camera.Get()) {
      camera->SetOrthographicSize(1);
      camera->transform().localPosition = {};
    }
  }
  UIBaseBackground::Hide();
}

void UIBackground::UpdateUI(VNBackgroundData& data, EndCallback endCallback) {
  // Scale and rotation are not touched here; they return to rest only when UpdateTexture reaches
  // ResetLayout.
  TexturePosition(0, 0);
  SetMaterial(nullptr);
  if (ui::UITexture* texture = m_Texture.Get()) texture->SetColor({1, 1, 1, 1});
  const int32_t code = static_cast<int32_t>(data.EFFECT);
  if (code >= 1 && code <= 4) {
    if (Quillmark::GameManager* manager = Quillmark::GameManager::Instance()) {
      manager->Hide<UIScreenEffect>();
    }
  }
  // The base class stores the record and callback itself, so this must come before the callback is
  // moved away below. A code found in both lists would be played by the framework.
  if (IsDefineEffect(data)) return UIBaseBackground::UpdateUI(data, std::move(endCallback));
  UpdateEndCallback(std::move(endCallback));
  m_Data = data;
  // A row without a picture ends at once: running tasks are stopped, the handle is dropped and the
  // callback runs, so the story does not wait on it.
  if (data.IMAGE_NAME.empty()) {
    if (CacheGameObject().ActiveInHierarchy()) StopAllTasks();
    m_Coroutine = 0;
    ExecuteEndCallback();
    return;
  }
  // Set before the direction starts, because EndDirection clears it: a direction that ended at
  // once would otherwise leave the flag set. FinishDirection also relies on it to end a row that
  // plays nothing.
  m_IsEnableDirection = true;
  Show();
  // A code of neither list plays nothing and waits for a tap.
  if (!IsGameEffect(code)) return;
  StartDirection(PlayGameDirection(static_cast<kEFFECT>(code)));
}

engine::Task UIBackground::PlayGameDirection(kEFFECT effect) {
  engine::Task direction;
  switch (effect) {
    case kEFFECT::Shadow:
      direction = UpdateShadow();
      break;
    case kEFFECT::KeepLeft:
      UpdateKeepLeft();
      break;
    case kEFFECT::KeepRight:
      UpdateKeepRight();
      break;
    case kEFFECT::Shaking:
    case kEFFECT::MediumShaking:
    case kEFFECT::StrongShaking:
      direction = UpdateShaking(effect);
      break;
    case kEFFECT::BlurOn:
      direction = UpdateBlur(true);
      break;
    case kEFFECT::BlurOff:
      direction = UpdateBlur(false);
      break;
    case kEFFECT::RefractionOn:
      UpdateRefraction(true);
      break;
    case kEFFECT::RefractionOff:
      UpdateRefraction(false);
      break;
    case kEFFECT::KeepLeftFadeOutIn:
      direction = UpdateKeepFadeOutIn(false);
      break;
    case kEFFECT::KeepRightFadeOutIn:
      direction = UpdateKeepFadeOutIn(true);
      break;
  }
  // Effects applied in a single call, such as KeepLeft, leave this task empty. Awaiting only a
  // valid one lets both kinds share the ending below.
  if (direction.Valid()) co_await direction;
  EndDirection();
}

engine::Task UIBackground::UpdateShadow() {
  UpdateTexture();
  const engine::Color shadow = kSHADOW_COLOR;
  // A duration of kLIMITED skips the fade and shows the end colour immediately.
  if (m_Data && m_Data->DURATION == kLIMITED) {
    TextureColor(shadow.r, shadow.g, shadow.b);
    co_return;
  }
  engine::Task fade = Quillmark::TimedPhase(GetScene(), Duration(), [this, shadow](float s) {
    // Runs from white to the shadow colour on the 0 to 255 scale. With the default 65 and s = 0.5,
    // each channel is 255 - 190 * 0.5 = 160.
    TextureColor(255 + (shadow.r - 255) * s, 255 + (shadow.g - 255) * s,
                 255 + (shadow.b - 255) * s);
  });
  co_await fade;
}

engine::Task UIBackground::UpdateShaking(kEFFECT effect) {
  UpdateTexture();
  const float duration = Duration();
  float elapsed = duration == kLIMITED ? Quillmark::kLIMITED_TIME : 0.0f;
  engine::Random& random = engine::Random::Shared();
  while (elapsed < duration) {
    // StrongShaking has no range of its own here: it moves as MediumShaking.
    if (effect == kEFFECT::Shaking) {
      TexturePosition(random.Range(kSHAKING_MIN, kSHAKING_MAX),
                      random.Range(kSHAKING_MIN, kSHAKING_MAX));
    } else {
      // This shake is mainly vertical: x stays between -15 and 15 whatever the fields say, while y
      // uses the medium range, -70 to 70 by default.
      TexturePosition(random.Range(-15.0f, 15.0f),
                      random.Range(kMEDIUM_SHAKING_MIN, kMEDIUM_SHAKING_MAX));
    }
    elapsed += GetScene().GetTime().DeltaTime();
    co_await engine::NextFrame();
  }
  // The last random offset must not remain, so the picture is centred again, as
  // SetGameFinishedState does for a shake cut short.
  TexturePosition(0, 0);
}

engine::Task UIBackground::UpdateBlur(bool on) {
  UpdateTexture();
  // Must follow UpdateTexture, whose ResetLayout takes the material off whenever a picture is
  // shown.
  SetMaterial(m_MatBulr);
  // Switching off still puts the material on for a moment, since MaterialSetFloat writes through
  // the texture's current material. The parameter is zeroed before the material is removed.
  if (!on) {
    MaterialSetFloat(kBLUR_PARAMETER, 0);
    SetMaterial(nullptr);
    co_return;
  }
  if (m_Data && m_Data->DURATION == kLIMITED) {
    MaterialSetFloat(kBLUR_PARAMETER, kBLUR_MAX);
    TextureRefresh();
    co_return;
  }
  engine::Task blur = Quillmark::TimedPhase(GetScene(), Duration(), [this](float s) {
    MaterialSetFloat(kBLUR_PARAMETER, kBLUR_MAX * s);
    TextureRefresh();
  });
  co_await blur;
}

void UIBackground::UpdateRefraction(bool on) {
  UpdateTexture();
  SetMaterial(m_MatRefraction);
  // Refraction has no gradual phase: the full value or zero is written in one step, while the
  // material is still on the texture.
  MaterialSetFloat(kREFRACTION_PARAMETER, on ? kREFRACTION_MAX : 0.0f);
  if (on) {
    TextureRefresh();
  } else {
    SetMaterial(nullptr);
  }
}

void UIBackground::UpdateKeepLeft() {
  UpdateTexture();
  // The width is read after UpdateTexture because a new picture can change it. A width of 720
  // gives x = 180, and KeepRight gives -180.
  if (ui::UITexture* t = m_Texture.Get()) TexturePosition(t->Width() / 4.0f, 0);
}

void UIBackground::UpdateKeepRight() {
  UpdateTexture();
  if (ui::UITexture* t = m_Texture.Get()) TexturePosition(-t->Width() / 4.0f, 0);
}

engine::Task UIBackground::UpdateKeepFadeOutIn(bool right) {
  const float side = right ? -1.0f : 1.0f;
  // Reads the width on every call, so the same lambda serves both the old picture and the new one.
  auto place = [this, side] {
    if (ui::UITexture* t = m_Texture.Get()) TexturePosition(side * t->Width() / 4.0f, 0);
  };
  place();
  const float half = Duration() / 2;
  engine::Task out = Quillmark::TimedPhase(GetScene(), half, [this](float c) {
    TextureColor(255 * (1 - c), 255 * (1 - c), 255 * (1 - c));
  });
  co_await out;
  // The picture is swapped between the two halves, after the old one has gone black. Loading
  // centres the picture and may change its width, so it has to be placed again.
  UpdateTexture();
  place();
  engine::Task in = Quillmark::TimedPhase(
      GetScene(), half, [this](float c) { TextureColor(255 * c, 255 * c, 255 * c); });
  co_await in;
}

void UIBackground::FinishDirection() {
  if (!m_Data) return;  // no stored record: nothing to finish
  if (m_Data && IsDefineEffect(*m_Data)) return UIBaseBackground::FinishDirection();
  if (!m_IsEnableDirection) return;
  // The task is stopped before the end state is written; otherwise a later step could overwrite
  // it.
  StopVNCoroutine();
  // A code of neither list has no end state, but the row still ends and its callback still runs.
  if (m_Data && IsGameEffect(static_cast<int32_t>(m_Data->EFFECT))) {
    SetGameFinishedState(static_cast<kEFFECT>(m_Data->EFFECT));
  }
  SetEnableDirection(false);
  ExecuteEndCallback();
  m_Data.reset();
}

void UIBackground::SetGameFinishedState(kEFFECT effect) {
  ui::UITexture* t = m_Texture.Get();
  // Measured on the picture shown now, which suits the kept sides; the fade case below measures
  // again after it may have changed the picture.
  const float quarter = t ? t->Width() / 4.0f : 0.0f;
  switch (effect) {
    case kEFFECT::Shadow:
      TextureColor(kSHADOW_COLOR.r, kSHADOW_COLOR.g, kSHADOW_COLOR.b);
      break;
    case kEFFECT::KeepLeft:
      TexturePosition(quarter, 0);
      break;
    case kEFFECT::KeepRight:
      TexturePosition(-quarter, 0);
      break;
    case kEFFECT::Shaking:
    case kEFFECT::MediumShaking:
    case kEFFECT::StrongShaking:
      TexturePosition(0, 0);
      break;
    case kEFFECT::BlurOn:
      // Relies on the direction having put the blur material on the texture; without a material
      // the write does nothing.
      MaterialSetFloat(kBLUR_PARAMETER, kBLUR_MAX);
      TextureRefresh();
      break;
    case kEFFECT::BlurOff:
      MaterialSetFloat(kBLUR_PARAMETER, 0);
      SetMaterial(nullptr);
      break;
    case kEFFECT::RefractionOn:
      MaterialSetFloat(kREFRACTION_PARAMETER, kREFRACTION_MAX);
      TextureRefresh();
      break;
    case kEFFECT::RefractionOff:
      MaterialSetFloat(kREFRACTION_PARAMETER, 0);
      SetMaterial(nullptr);
      break;
    case kEFFECT::KeepLeftFadeOutIn:
    case kEFFECT::KeepRightFadeOutIn: {
      // The cut may come in the first half, while the old picture is still showing, so the row's
      // picture is loaded here and the partly black colour is set back to white.
      UpdateTexture();
      const float side = effect == kEFFECT::KeepRightFadeOutIn ? -1.0f : 1.0f;
      if (ui::UITexture* shown = m_Texture.Get()) {
        TexturePosition(side * shown->Width() / 4.0f, 0);
        shown->SetColor({1, 1, 1, 1});
      }
      break;
    }
  }
}

void UIBackground::TextureColor(float r, float g, float b) {
  // Callers pass channels from 0 to 255 and the texture takes 0 to 1, so 65 becomes about 0.25.
  // Alpha is always set to 1.
  if (ui::UITexture* t = m_Texture.Get()) t->SetColor({r / 255, g / 255, b / 255, 1});
}

void UIBackground::TexturePosition(float x, float y) {
  if (ui::UITexture* t = m_Texture.Get()) t->transform().localPosition = {x, y, 0};
}

void UIBackground::MaterialSetFloat(const std::string& parameter, float value) {
  ui::UITexture* t = m_Texture.Get();
  // The value is dropped when no material is set, so SetMaterial has to come before this call.
  if (t && t->GetMaterial()) t->GetMaterial()->SetFloat(parameter, value);
}

void UIBackground::TextureRefresh() {
  if (ui::UITexture* t = m_Texture.Get()) {
    // Used after writing a parameter on a material that stays on; the off cases remove the
    // material instead. The texture ends up enabled, whatever it was before.
    t->SetEnabled(false);
    t->SetEnabled(true);
  }
}

void UIBackground::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  if (ui::UITexture* t = m_Texture.Get()) t->SetMaterial(material);
}
