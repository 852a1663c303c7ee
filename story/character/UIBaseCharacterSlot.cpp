/*
 * Draws one character from a record and plays its entrance or exit effect. UpdateUI stores the
 * record, then loads the body, mixes the face into it, loads eye and mouth frames, places the slot
 * and starts the effect last. The virtual name, bundle and resource methods sit between these
 * steps and the loader, so a subclass can redirect pictures without rewriting the steps.
 * m_IsProgress stays set while the effect runs, and the owning layer polls it. DisposeObject
 * empties the widgets before the slot is pooled, which the name checks in the loading methods
 * depend on.
 */
#include "story/character/UIBaseCharacterSlot.h"

#include <cmath>

#include "engine/templates/Fields.h"
#include "framework/core/EnumExtension.h"
#include "framework/pool/PoolManager.h"
#include "story/character/CombineTextures.h"
#include "story/layers/DirectionPhase.h"
#include "story/layers/VNResource.h"

namespace Quillmark {

// Covers the set-up of the slot: names, timings, widgets and position tables. Running state such
// as the record, the task id and the composite is left out.
void UIBaseCharacterSlot::VisitFields(engine::FieldVisitor& v) {
  SObject::VisitFields(v);
  v.Field("kBUNDLE_NAME", kBUNDLE_NAME);
  v.Field("kBUNDLE_PATH", kBUNDLE_PATH);
  v.Field("kIMAGE_BODY_NAME", kIMAGE_BODY_NAME);
  v.Field("kIMAGE_FACE_NAME", kIMAGE_FACE_NAME);
  v.Field("kIMAGE_EYES_NAME", kIMAGE_EYES_NAME);
  v.Field("kIMAGE_MOUTH_NAME", kIMAGE_MOUTH_NAME);
  v.Field("kDURATION", kDURATION);
  v.Field("kZOOM_IN_SCALE", kZOOM_IN_SCALE);
  v.Field("m_TextureOfBody", m_TextureOfBody);
  v.Field("m_WidgetOfFace", m_WidgetOfFace);
  v.Field("m_RootOfEyes", m_RootOfEyes);
  v.Field("m_TextureOfEyes", m_TextureOfEyes);
  v.Field("m_TextureOfMouth", m_TextureOfMouth);
  v.Field("m_RootOfMouth", m_RootOfMouth);
  VisitCharacterPositions(v, "m_ListOfPosition", m_ListOfPosition);
  VisitCharacterPositions(v, "m_ListOfBodyPosition", m_ListOfBodyPosition);
  VisitCharacterPositions(v, "m_ListOfFacePosition", m_ListOfFacePosition);
  VisitCharacterPositions(v, "m_ListOfEyesPosition", m_ListOfEyesPosition);
  VisitCharacterPositions(v, "m_ListOfMouthPosition", m_ListOfMouthPosition);
  v.Field("m_Pivot", m_Pivot);
  v.Field("m_IsEyesDirection", m_IsEyesDirection);
  v.Field("m_IsMouthDirection", m_IsMouthDirection);
}

// Tests the raw number against the enum's declared values, since a cast can put other numbers into
// EFFECT.
bool UIBaseCharacterSlot::IsDefinefEffect(const VNCharacterData& data) {
  return EnumExtension::IsDefined<VNCharacterData::kEFFECT>(static_cast<int32_t>(data.EFFECT));
}

float UIBaseCharacterSlot::Duration() const {
  return m_Data ? DirectionDuration(m_Data->DURATION, kDURATION) : kDURATION;
}

// Progress is set before the effect starts, because StartDirection reads it to tell a running task
// from one already over. The body precedes the face, which is mixed into m_PlainBody. The effect
// comes after the pictures, as loading resets alpha to 1 and would undo the start of a fade-in.
// The depth is not used at this level.
void UIBaseCharacterSlot::UpdateUI(const VNCharacterData& data, int32_t /*depth*/) {
  m_Data = data;
  m_IsProgress = true;
  UpdateBody();
  UpdateFace();
  UpdateEyes();
  UpdateMouth();
  UpdateCostume();
  Show();
  UpdatePosition();
  UpdateEffect();
}

// Prefix "body_" and number 3 give "body_3". The same name serves the path and the check for a
// picture already shown, so an override affects both.
std::string UIBaseCharacterSlot::GetImageFileName(kIMAGE_TYPE /*kind*/, const std::string& prefix,
                                                  int32_t number) const {
  return prefix + std::to_string(number);
}

std::string UIBaseCharacterSlot::GetBundleName(kIMAGE_TYPE /*kind*/, int32_t /*number*/) const {
  return kBUNDLE_NAME;
}

std::shared_ptr<engine::Texture> UIBaseCharacterSlot::GetResource(kIMAGE_TYPE kind,
                                                                  const std::string& path,
                                                                  int32_t number) const {
  return LoadStoryTexture(GetBundleName(kind, number), path);
}

std::string UIBaseCharacterSlot::PicturePath(kIMAGE_TYPE kind, const std::string& prefix,
                                             int32_t number) const {
  const int32_t code = m_Data ? m_Data->CODE : 0;
  return StoryPath(kBUNDLE_PATH, code) + GetImageFileName(kind, prefix, number);
}

// A null picture empties and disables the widget, so a missing file shows nothing rather than the
// old image. A real one enables it again and sets alpha to 1, which undoes an earlier fade-out.
void UIBaseCharacterSlot::PutPicture(ui::UITexture* widget,
                                     std::shared_ptr<engine::Texture> picture) {
  if (!widget) return;
  if (!picture) {
    widget->SetMainTexture(nullptr);
    widget->SetEnabled(false);
    return;
  }
  widget->SetEnabled(true);
  widget->SetMainTexture(std::move(picture));
  widget->SetAlpha(1);
  widget->MakePixelPerfect();
}

void UIBaseCharacterSlot::LoadInto(ui::UITexture* widget, kIMAGE_TYPE kind,
                                   const std::string& prefix, int32_t number, bool always) {
  if (!widget) return;
  const std::string name = GetImageFileName(kind, prefix, number);
  const auto& shown = widget->MainTexturePicture();
  // Only the file name is compared, and it carries no character code: "eyes_1" is the same for two
  // characters. A slot must therefore pass through DisposeObject before it shows somebody else.
  if (!always && shown && shown->Name() == name) return;
  PutPicture(widget, GetResource(kind, PicturePath(kind, prefix, number), number));
}

void UIBaseCharacterSlot::UpdateBody() {
  ui::UITexture* body = m_TextureOfBody.Get();
  if (!body || !m_Data) return;
  const std::string name = GetImageFileName(kIMAGE_TYPE::Body, kIMAGE_BODY_NAME, m_Data->BODY);
  const auto& shown = body->MainTexturePicture();
  // A composite is named like "body_0+face_1", so it never matches here and the plain body is
  // loaded again. Only an unmixed body of the same name is kept, along with its pivot and
  // position.
  if (shown && shown->Name() == name) return;
  m_PlainBody =
      GetResource(kIMAGE_TYPE::Body, PicturePath(kIMAGE_TYPE::Body, kIMAGE_BODY_NAME, m_Data->BODY),
                  m_Data->BODY);
  PutPicture(body, m_PlainBody);
  body->SetPivot(m_Pivot);
  const engine::Vec2 position =
      FindCharacterPosition(m_ListOfBodyPosition, m_Data->CODE).value_or(engine::Vec2{});
  // Written after the pivot, so the table's value stands; a character without an entry sits at 0,
  // 0.
  body->transform().localPosition = {position.x, position.y, 0};
}

// Sets the position to 0, 0 even when it returns false; false means that no face is mixed in for
// this character.
bool UIBaseCharacterSlot::TryGetFacePosition(engine::Vec2& position) const {
  const auto found =
      m_Data ? FindCharacterPosition(m_ListOfFacePosition, m_Data->CODE) : std::nullopt;
  position = found.value_or(engine::Vec2{});
  return found.has_value();
}

void UIBaseCharacterSlot::UpdateFace() {
  if (!m_Data) return;
  engine::Vec2 position;
  const bool placed = TryGetFacePosition(position);
  if (ui::UIWidget* face = m_WidgetOfFace.Get()) {
    face->transform().localPosition = {position.x, position.y, 0};
  }
  if (!placed) return;
  std::shared_ptr<engine::Texture> face =
      GetResource(kIMAGE_TYPE::Face, PicturePath(kIMAGE_TYPE::Face, kIMAGE_FACE_NAME, m_Data->FACE),
                  m_Data->FACE);
  ui::UITexture* body = m_TextureOfBody.Get();
  if (face && body && m_PlainBody) {
    // The composite has the body's size, so it is set directly, without new sizing and without
    // touching the alpha.
    body->SetMainTexture(Composite(face, position));
  } else if (!face && m_Data->FACE == 0) {
    // Face 0 without a picture means the bare body, which also removes a face mixed in earlier.
    // For another number whose picture is missing, the body stays as it is.
    UpdateBody();
  }
}

// Always from the plain body, so a face never lands on an earlier face; the composite it
// replaces is released here.
std::shared_ptr<engine::Texture> UIBaseCharacterSlot::Composite(
    const std::shared_ptr<engine::Texture>& face, engine::Vec2 position) {
  // Truncation matches the whole-pixel cast in CombineTextures: 12.7 becomes 12 and -3.9 becomes
  // -3. Positions that differ only in the fraction therefore reuse the composite.
  const engine::Vec2 whole{std::trunc(position.x), std::trunc(position.y)};
  if (m_Composite && m_CompositeBodyId == m_PlainBody->Id() && m_CompositeFaceId == face->Id() &&
      m_CompositePosition.x == whole.x && m_CompositePosition.y == whole.y) {
    return m_Composite;
  }
  m_Composite.reset();
  m_Composite = engine::Texture::Create(
      m_PlainBody->Name() + "+" + face->Name(),
      CombineTextures(m_PlainBody->GetPicture(), face->GetPicture(), whole));
  m_CompositeBodyId = m_PlainBody->Id();
  m_CompositeFaceId = face->Id();
  m_CompositePosition = whole;
  ++m_CompositeCount;
  return m_Composite;
}

// Frames are numbered from 1, so index 0 loads "eyes_1". m_IsEyesImg says that the frames were
// gone through, not that each picture was found. Without a table entry the root keeps its place.
void UIBaseCharacterSlot::UpdateEyes() {
  m_IsEyesImg = false;
  if (!m_IsEyesDirection || m_TextureOfEyes.empty() || !m_Data) return;
  for (size_t k = 0; k < m_TextureOfEyes.size(); ++k) {
    LoadInto(m_TextureOfEyes[k].Get(), kIMAGE_TYPE::Eyes, kIMAGE_EYES_NAME,
             static_cast<int32_t>(k + 1), false);
  }
  m_IsEyesImg = true;
  if (const auto position = FindCharacterPosition(m_ListOfEyesPosition, m_Data->CODE)) {
    if (engine::GameObject* root = m_RootOfEyes.Get()) {
      root->transform().localPosition = {position->x, position->y, 0};
    }
  }
}

// MOUTH is inverted: true means no lip movement, so no frames are loaded. Unlike the eyes, mouth
// frames are loaded anew on each call, even under the same name.
void UIBaseCharacterSlot::UpdateMouth() {
  if (!m_Data) return;
  m_IsActiveMouth = !m_Data->MOUTH;
  if (!m_IsMouthDirection || m_Data->MOUTH || m_TextureOfMouth.empty()) return;
  for (size_t k = 0; k < m_TextureOfMouth.size(); ++k) {
    LoadInto(m_TextureOfMouth[k].Get(), kIMAGE_TYPE::Mouth, kIMAGE_MOUTH_NAME,
             static_cast<int32_t>(k + 1), true);
  }
  if (const auto position = FindCharacterPosition(m_ListOfMouthPosition, m_Data->CODE)) {
    if (engine::GameObject* root = m_RootOfMouth.Get()) {
      root->transform().localPosition = {position->x, position->y, 0};
    }
  }
}

// This table is looked up by the record's POSITION, while the others use the character code. An
// unknown position leaves the slot where it is.
void UIBaseCharacterSlot::UpdatePosition() {
  if (!m_Data) return;
  const auto position =
      FindCharacterPosition(m_ListOfPosition, static_cast<int32_t>(m_Data->POSITION));
  if (position) CacheTransform().localPosition = {position->x, position->y, 0};
}

void UIBaseCharacterSlot::StartDirection(engine::Task task) {
  m_Coroutine = 0;
  const engine::TaskId id = StartTask(std::move(task));
  // A task that ended within StartTask has already cleared the progress through EndDirection;
  // storing its id would leave a finished task in m_Coroutine. An effect without a case below ends
  // this way.
  if (m_IsProgress) m_Coroutine = id;
}

void UIBaseCharacterSlot::StopDirection() {
  // The id is zeroed before the task is stopped, so a second call does nothing.
  if (m_Coroutine != 0) StopTask(std::exchange(m_Coroutine, 0));
}

// Called from inside the running task, so it only forgets the id and does not stop anything.
void UIBaseCharacterSlot::EndDirection() {
  m_IsProgress = false;
  m_Coroutine = 0;
}

void UIBaseCharacterSlot::UpdateEffect() {
  if (!m_Data) return;
  StartDirection(PlayFrameworkDirection(static_cast<int32_t>(m_Data->EFFECT)));
}

engine::Task UIBaseCharacterSlot::PlayFrameworkDirection(int32_t effect) {
  using kEFFECT = VNCharacterData::kEFFECT;
  const float duration = Duration();
  engine::Task phase;
  switch (static_cast<kEFFECT>(effect)) {
    case kEFFECT::FadeOut:
      phase = TimedPhase(GetScene(), duration, [this](float s) { SetBodyAlpha(1 - s); });
      break;
    case kEFFECT::FadeIn:
      // Clear from the start, so the body does not show at full alpha before the phase first sets
      // it.
      SetBodyAlpha(0);
      phase = TimedPhase(GetScene(), duration, [this](float s) { SetBodyAlpha(s); });
      break;
    case kEFFECT::ZoomIn:
      // With a zoom scale of 1.5, s = 0.5 gives 1 + 0.5 * 0.5 = 1.25; zooming out passes the same
      // 1.25 from the other side.
      phase = TimedPhase(GetScene(), duration,
                         [this](float s) { SetBodyScale(1 + (kZOOM_IN_SCALE - 1) * s, 0); });
      break;
    case kEFFECT::ZoomOut:
      phase = TimedPhase(GetScene(), duration, [this](float s) {
        SetBodyScale(kZOOM_IN_SCALE + (1 - kZOOM_IN_SCALE) * s, 0);
      });
      break;
    default:
      EndDirection();
      co_return;
  }
  co_await phase;
  ApplyFrameworkEndState(effect);
  EndDirection();
}

// Sets the exact final look without relying on the last step of the phase. FinishDirection uses it
// too, so a skipped effect ends like one that was played out.
void UIBaseCharacterSlot::ApplyFrameworkEndState(int32_t effect) {
  using kEFFECT = VNCharacterData::kEFFECT;
  switch (static_cast<kEFFECT>(effect)) {
    case kEFFECT::FadeOut:
      SetBodyAlpha(0);
      break;
    case kEFFECT::FadeIn:
      SetBodyAlpha(1);
      break;
    case kEFFECT::ZoomIn:
    case kEFFECT::ZoomOut:
      if (ui::UITexture* body = m_TextureOfBody.Get()) body->SetPivot(ui::Pivot::Top);
      if (static_cast<kEFFECT>(effect) == kEFFECT::ZoomIn) {
        SetBodyScale(kZOOM_IN_SCALE, 0);
      } else {
        SetBodyScale(1, 1);
      }
      break;
    default:
      break;
  }
}

void UIBaseCharacterSlot::SetBodyAlpha(float alpha) {
  if (ui::UITexture* body = m_TextureOfBody.Get()) body->SetAlpha(alpha);
  if (ui::UIWidget* face = m_WidgetOfFace.Get()) face->SetAlpha(alpha);
}

// Assigns the scale rather than multiplying it, so repeated steps do not add up.
void UIBaseCharacterSlot::SetBodyScale(float scale, float depthScale) {
  if (ui::UITexture* body = m_TextureOfBody.Get()) {
    body->transform().localScale = {scale, scale, depthScale};
  }
}

// The end state needs the record's EFFECT, so the record is dropped last. A second call finds no
// record and changes no picture, and the update steps that need a record return early until
// UpdateUI brings a new one.
void UIBaseCharacterSlot::FinishDirection() {
  StopDirection();
  if (m_Data) ApplyFrameworkEndState(static_cast<int32_t>(m_Data->EFFECT));
  m_IsProgress = false;
  m_Data.reset();
}

// The task is stopped first because its steps write to the body. Emptied widgets have no picture
// name to match, so the next user of the slot loads its own. The push is last, after the state is
// cleared.
void UIBaseCharacterSlot::DisposeObject() {
  StopDirection();
  PutPicture(m_TextureOfBody.Get(), nullptr);
  for (const auto& frames : {&m_TextureOfEyes, &m_TextureOfMouth}) {
    for (const engine::Ref<ui::UITexture>& frame : *frames) PutPicture(frame.Get(), nullptr);
  }
  m_Data.reset();
  m_Coroutine = 0;
  m_IsProgress = false;
  PoolManager::Instance()->Push<UIBaseCharacterSlot>({this});
}

}  // namespace Quillmark
