/*
 * Draws one story character from a row and plays the row's effect. UpdateUI fills the widgets,
 * then leaves the effect to the base class or runs it here as a task, depending on
 * IsDefinefEffect. A task started here ends in ApplyCustomEndState, and FinishDirection goes
 * straight to that same step, so a skipped effect leaves the figure as a played one does. Update
 * runs the eyes and mouth each frame, but holds back while m_IsProgress is set or an effect
 * material is on the body. The row in m_Data can be empty, so code reached from outside tests it
 * first.
 */
#include "story/character/UICharacterSlot.h"

#include <string>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/CostumeSettings.h"
#include "data/tables/TableManager.h"
#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/util/Random.h"
#include "framework/core/EnumExtension.h"
#include "framework/screens/GameManager.h"
#include "story/interpreter/VNScriptInterpreter.h"
#include "story/layers/DirectionPhase.h"
#include "story/layers/VNResource.h"

namespace {

constexpr const char* kCOSTUME_BUNDLE = "Costume";

float ScreenWidth(engine::Vec2 size) {
  // Without a positive width, 720 stands in, so a slide still has a distance to cover.
  return size.x > 0 ? size.x : 720.0f;
}

// The path with its "{1}" filled from the integer (StoryPath fills "{0}").
std::string WithSecond(std::string path, int32_t number) {
  const size_t at = path.find("{1}");
  if (at != std::string::npos) path.replace(at, 3, std::to_string(number));
  return path;
}

// "Textures/{0}/{1}" with the costume bundle and the item code.
std::string CostumePath(int32_t itemCode) {
  return WithSecond(Quillmark::StoryPath(Constants::kBUNDLE_IMAGE_PATH, kCOSTUME_BUNDLE), itemCode);
}

}  // namespace

void UICharacterSlot::VisitFields(engine::FieldVisitor& v) {
  UIBaseCharacterSlot::VisitFields(v);
  v.Field("m_Panel", m_Panel);
  v.Field("m_RootOfEmotions", m_RootOfEmotions);
  v.Field("m_ArrayOfSpriteEmotions", m_ArrayOfSpriteEmotions);
  v.Field("kAPPEAR_SPEED", kAPPEAR_SPEED);
  v.Field("kBLUR_BODY_MAX", kBLUR_BODY_MAX);
  v.Field("m_MatBodyBlur", m_MatBodyBlur);
  v.Field("kHOLOGRAM_MAX", kHOLOGRAM_MAX);
  v.Field("kEMOTION_IMAGE_PATH", kEMOTION_IMAGE_PATH);
  v.Field("m_Animation", m_Animation);
  v.Field("m_TextureOfCostume", m_TextureOfCostume);
  v.Field("m_WidgetOfScalePivot", m_WidgetOfScalePivot);
  v.Field("kTALKING_PANEL_DEPTH", kTALKING_PANEL_DEPTH);
  v.Field("kTALKING_SCALE", kTALKING_SCALE);
  v.Field("kTALKING_COLOR", kTALKING_COLOR);
  v.Field("kNON_TALKING_PANEL_DEPTH", kNON_TALKING_PANEL_DEPTH);
  v.Field("kNON_TALKING_SCALE", kNON_TALKING_SCALE);
  v.Field("kNON_TALKING_COLOR", kNON_TALKING_COLOR);
  v.Field("kSCHEDULE_TALKING_SCALE", kSCHEDULE_TALKING_SCALE);
  v.Field("kSCHEDULE_NON_TALKING_SCALE", kSCHEDULE_NON_TALKING_SCALE);
  v.Field("kSCHEDULE_POS", kSCHEDULE_POS);
  v.Field("m_MatHologram", m_MatHologram);
}

void UICharacterSlot::UpdateUI(const VNCharacterData& data, int32_t depth) {
  m_Interpreter = GetScene().FindObjectOfType<Quillmark::VNScriptInterpreter>(true);
  const Quillmark::VNScriptInterpreter* interpreter = m_Interpreter.Get();
  // Set before the position and the highlight are worked out, since UpdatePosition and
  // UpdateTalkingEffect both read the schedule flag.
  SetSchedule(interpreter && interpreter->IsScheduleStoryPlaying());
  m_FaceNum = data.FACE;
  SetDepth(depth);
  // Clears what an earlier row can leave behind: the blur or hologram material and the half turn
  // of Reverse. With the material still on, Update would keep the eyes and mouth hidden.
  SetFigureMaterial(nullptr);
  CacheTransform().localEulerAngles = {};
  if (IsDefinefEffect(data)) {
    UIBaseCharacterSlot::UpdateUI(data, depth);
  } else {
    m_Data = data;
    // Raised before Show, so Update does not start blinking or lip movement while the effect is
    // running.
    m_IsProgress = true;
    UpdateBody();
    UpdateFace();
    UpdateEyes();
    UpdateMouth();
    UpdateCostume();
    // Has to come before UpdateCustomEffect, because a slide takes the position set here as its
    // resting place.
    UpdatePosition();
    Show();  // a hidden object runs no tasks
    UpdateCustomEffect();
  }
  UpdateEmotions();
}

void UICharacterSlot::UpdateEmotions() {
  engine::GameObject* root = m_RootOfEmotions.Get();
  // The root goes off first, so a row with EMOTION 0 leaves no old marks showing. It comes back on
  // only after the sprites have their new names.
  if (root) root->SetActive(false);
  if (!m_Data || m_Data->EMOTION == 0) return;
  for (size_t k = 0; k < m_ArrayOfSpriteEmotions.size(); ++k) {
    ui::UISprite* sprite = m_ArrayOfSpriteEmotions[k].Get();
    if (!sprite) continue;
    // Picture numbers start at 1 while the array starts at 0: with the default path, emotion 3
    // gives the first sprite "emotion3_1" and the second "emotion3_2".
    sprite->SetSpriteName(WithSecond(Quillmark::StoryPath(kEMOTION_IMAGE_PATH, m_Data->EMOTION),
                                     static_cast<int32_t>(k + 1)));
  }
  if (root) root->SetActive(true);
}

void UICharacterSlot::UpdatePosition() {
  UIBaseCharacterSlot::UpdatePosition();
  // The offset is added to the position the base call left. With the default of 0, -200, a figure
  // at y 50 ends up at y -150.
  if (m_IsSchedule) {
    CacheTransform().localPosition =
        CacheTransform().localPosition + engine::Vec3{kSCHEDULE_POS.x, kSCHEDULE_POS.y, 0};
  }
}

void UICharacterSlot::UpdateCostume() {
  ui::UITexture* costume = m_TextureOfCostume.Get();
  if (!costume) return;
  // Only the player's character wears a costume, and its item code comes from the user data, not
  // from the row. For anyone else the widget is switched off, since the slot may have shown the
  // player before.
  const bool isPlayer = m_Data && m_Data->CODE == Constants::kUSER;
  costume->gameObject().SetActive(isPlayer);
  if (isPlayer) SetCostume(DataManager::Instance()->UserData().COSTUME.ITEM_CODE);
}

void UICharacterSlot::SetCostume(int32_t itemCode) {
  ui::UITexture* costume = m_TextureOfCostume.Get();
  if (!costume) return;
  const std::string name = std::to_string(itemCode);
  // The picture's name serves as the record of the costume on show, and Costume reads it back as a
  // number. Both depend on costume pictures being named by their item code.
  const auto& shown = costume->MainTexturePicture();
  if (shown && shown->Name() == name) return;
  auto picture = Quillmark::LoadStoryTexture(kCOSTUME_BUNDLE, CostumePath(itemCode));
  PutPicture(costume, std::move(picture));
  // Without the settings asset the costume sits on the body unmoved.
  const CostumeSettings* settings = CostumeSettings::Instance();
  const engine::Vec2 offset = settings ? settings->GetCostumePosition(itemCode) : engine::Vec2{};
  costume->transform().localPosition = {offset.x, offset.y, 0};
}

int32_t UICharacterSlot::Costume() const {
  const ui::UITexture* costume = m_TextureOfCostume.Get();
  const auto* picture = costume ? costume->MainTexturePicture().get() : nullptr;
  if (!picture) return 0;
  // A name that does not start with a number, or whose number is too large, makes stoi throw and
  // counts as no costume. Trailing text is ignored, so "12_b" reads as 12.
  try {
    return std::stoi(picture->Name());
  } catch (const std::exception&) {
    return 0;
  }
}

void UICharacterSlot::UpdateState() {
  if (!m_Data || m_Data->CODE != Constants::kUSER) return;
  Quillmark::GameManager* screens = Quillmark::GameManager::Instance();
  const bool covered = screens->IsActive("UIStoryOption") ||
                       screens->IsActive("UIScheduleActive") || screens->IsActive("UICheatOption");
  // While one of these screens is active, a face other than 0 is kept. SetFace writes FACE, so an
  // emotion taken here on one call is itself such a face on the next.
  if (covered && m_Data->FACE != 0) return;
  SetFace(DataManager::Instance()->GetUserEmotion());
}

void UICharacterSlot::SetFace(int32_t face) {
  if (!m_Data) return;
  m_Data->FACE = face;
  // The number is kept apart from the row because Update needs it for the eye threshold even after
  // FinishDirection has dropped m_Data.
  m_FaceNum = face;
  UpdateFace();
}

void UICharacterSlot::SetDepth(int32_t depth) {
  if (ui::UIPanel* panel = m_Panel.Get()) panel->SetDepth(depth);
}

void UICharacterSlot::TextureScale(float scale) {
  if (ui::UITexture* body = m_TextureOfBody.Get()) body->transform().localScale = {scale, scale, 1};
  if (ui::UIWidget* face = m_WidgetOfFace.Get()) face->transform().localScale = {scale, scale, 1};
}

void UICharacterSlot::UpdateTalkingEffect(bool isEnable) {
  // This replaces the depth given to UpdateUI. With the default values a speaker gets depth 4 and
  // scale 1.2 and the others depth 1 and scale 1; in the schedule layout the scales are 0.8 and
  // 0.7.
  SetDepth(isEnable ? kTALKING_PANEL_DEPTH : kNON_TALKING_PANEL_DEPTH);
  const float scale = m_IsSchedule
                          ? (isEnable ? kSCHEDULE_TALKING_SCALE : kSCHEDULE_NON_TALKING_SCALE)
                          : (isEnable ? kTALKING_SCALE : kNON_TALKING_SCALE);
  if (ui::UIWidget* pivot = m_WidgetOfScalePivot.Get()) {
    pivot->transform().localScale = {scale, scale, 0};
  }
  using kFRAMEWORK = VNCharacterData::kEFFECT;
  // Both talking colours have alpha 1 by default, so tinting a figure in the middle of a fade
  // would make it fully visible at once. For fade rows each widget therefore keeps the alpha it
  // has.
  const bool fading =
      m_Data && (m_Data->EFFECT == kFRAMEWORK::FadeOut || m_Data->EFFECT == kFRAMEWORK::FadeIn);
  Tint(isEnable ? kTALKING_COLOR : kNON_TALKING_COLOR, fading);
}

void UICharacterSlot::Tint(engine::Color color, bool keepAlpha) {
  auto paint = [&](ui::UIWidget* widget) {
    if (!widget) return;
    engine::Color tinted = color;
    if (keepAlpha) tinted.a = widget->Alpha();
    widget->SetColor(tinted);
  };
  paint(m_TextureOfBody.Get());
  for (const auto& frames : {&m_TextureOfEyes, &m_TextureOfMouth}) {
    for (const engine::Ref<ui::UITexture>& frame : *frames) paint(frame.Get());
  }
  paint(m_TextureOfCostume.Get());
  paint(m_WidgetOfFace.Get());
}

// Covers the body and the eye and mouth frames; the face and costume widgets keep their own
// material. Null takes the effect material off again.
void UICharacterSlot::SetFigureMaterial(const std::shared_ptr<engine::Material>& material) {
  if (ui::UITexture* body = m_TextureOfBody.Get()) body->SetMaterial(material);
  for (const auto& frames : {&m_TextureOfEyes, &m_TextureOfMouth}) {
    for (const engine::Ref<ui::UITexture>& frame : *frames) {
      if (frame) frame->SetMaterial(material);
    }
  }
}

void UICharacterSlot::SetFigureAlpha(float alpha) {
  SetBodyAlpha(alpha);
  if (ui::UIWidget* pivot = m_WidgetOfScalePivot.Get()) pivot->SetAlpha(alpha);
}

bool UICharacterSlot::IsFigureMaterial() const {
  const ui::UITexture* body = m_TextureOfBody.Get();
  const auto& material = body ? body->GetMaterial() : nullptr;
  if (!material) return false;
  // Compares pointers, which works because SetFigureMaterial puts the shared material itself on
  // the body. A copy of the material would not be recognised.
  return material == Quillmark::SharedMaterial(m_MatBodyBlur) ||
         material == Quillmark::SharedMaterial(m_MatHologram);
}

bool UICharacterSlot::IsTyping() const {
  const Quillmark::VNScriptInterpreter* interpreter = m_Interpreter.Get();
  return interpreter && interpreter->GetIsScriptDirection();
}

bool UICharacterSlot::IsClipPlaying(kANIMATION clip) const {
  const engine::Animation* animation = m_Animation.Get();
  // The names of the kANIMATION values are also the clip names, so renaming a value means renaming
  // its clip.
  return animation && animation->IsPlaying(std::string(engine::EnumName(clip)));
}

void UICharacterSlot::Update() {
  engine::GameObject* eyes = m_RootOfEyes.Get();
  engine::GameObject* mouth = m_RootOfMouth.Get();
  // Tested before m_IsProgress, so the eye and mouth frames stay hidden during an effect as well
  // as after it.
  if (IsFigureMaterial()) {
    if (eyes) eyes->SetActive(false);
    if (mouth) mouth->SetActive(false);
    return;
  }
  if (m_IsProgress) return;
  // Faces from the threshold on have their eyes drawn in: no eye frames, typing or not.
  const int32_t threshold =
      TableManager::Instance()->GetValueData(Constants::kVALUE_DEACTIVE_EYES_FACE_NUM);
  // A threshold of 0 turns the rule off. With a threshold of 20, face 19 keeps its eye frames
  // while faces 20 and 25 lose them.
  const bool eyesDrawnIn = threshold != 0 && m_FaceNum >= threshold;
  if (eyes) eyes->SetActive(!eyesDrawnIn);
  if (m_IsActiveMouth) {
    if (mouth) mouth->SetActive(true);
    engine::Animation* animation = m_Animation.Get();
    if (IsTyping()) {
      // A blink that is already playing runs to its end before the lips start. Returning here also
      // keeps new blinks from being scheduled while the line types.
      if (IsClipPlaying(kANIMATION::Mouth) || IsClipPlaying(kANIMATION::Eyes)) return;
      if (animation) animation->Play(std::string(engine::EnumName(kANIMATION::Mouth)));
      return;
    }
    // Once typing stops, the mouth clip is moved to its end, so the lips do not go on moving after
    // the text. Blinking can then resume below.
    if (engine::AnimationState* state =
            animation ? animation->GetState(std::string(engine::EnumName(kANIMATION::Mouth)))
                      : nullptr) {
      state->SetTime(state->Length());
    }
  }
  if (!eyesDrawnIn) AnimEyesPlay();
}

void UICharacterSlot::AnimEyesPlay() {
  // At most one blink waits at a time, although Update calls this every frame. Asking whether the
  // task still runs lets a new blink be scheduled if the old one ended without reaching its
  // callback.
  if (m_EyesCoroutine != 0 && IsTaskRunning(m_EyesCoroutine)) return;
  if (!m_IsEyesImg || IsClipPlaying(kANIMATION::Eyes) || IsClipPlaying(kANIMATION::Mouth)) return;
  if (engine::GameObject* eyes = m_RootOfEyes.Get()) eyes->SetActive(true);
  // A random wait of up to one second keeps several figures from blinking in step.
  const float wait = engine::Random::Shared().Range(0.0f, 1.0f);
  m_EyesCoroutine = RunAfter(wait, [this] {
    m_EyesCoroutine = 0;
    if (engine::Animation* animation = m_Animation.Get()) {
      animation->Play(std::string(engine::EnumName(kANIMATION::Eyes)));
    }
  });
}

void UICharacterSlot::StopBlink() {
  if (m_EyesCoroutine != 0) StopTask(std::exchange(m_EyesCoroutine, 0));
}

void UICharacterSlot::UpdateCustomEffect() {
  // The row's effect and kEFFECT share their numbers, so a row value of 17 becomes AppearLeft. A
  // number without a case here falls through to the default branches and changes nothing on the
  // figure.
  const auto effect = static_cast<kEFFECT>(static_cast<int32_t>(m_Data->EFFECT));
  StartDirection(PlayCustomDirection(effect));
}

// Gives the point outside the stage for a slide, which is the start of an appearance and the end
// of a disappearance. With a screen width of 720, a body 400 wide and body x 0, appearing starts
// 360 + 100 = 460 from the resting place, and disappearing ends 360 + 200 = 560 away. Other
// effects get the current position.
engine::Vec3 UICharacterSlot::SlideEnd(kEFFECT effect) const {
  const ui::UITexture* body = m_TextureOfBody.Get();
  const float bodyWidth = body ? static_cast<float>(body->Width()) : 0.0f;
  const float bodyX = body ? body->transform().localPosition.x : 0.0f;
  Quillmark::GameManager* screens = Quillmark::GameManager::Instance();
  const engine::Vec3 at = CacheTransform().localPosition;
  switch (effect) {
    case kEFFECT::AppearLeft:
      return at - engine::Vec3{ScreenWidth(screens->GameScreenSize()) / 2 + bodyWidth / 4, 0, 0};
    case kEFFECT::AppearRight:
      return at + engine::Vec3{ScreenWidth(screens->GameScreenSize()) / 2 + bodyWidth / 4, 0, 0};
    case kEFFECT::DisappearLeft:
      return at - engine::Vec3{bodyX + ScreenWidth(screens->DeviceScreenSize()) / 2 + bodyWidth / 2,
                               0, 0};
    case kEFFECT::DisappearRight:
      return at + engine::Vec3{bodyX + ScreenWidth(screens->DeviceScreenSize()) / 2 + bodyWidth / 2,
                               0, 0};
    default:
      return at;
  }
}

engine::Task UICharacterSlot::PlayCustomDirection(kEFFECT effect) {
  const float duration = Duration();
  switch (effect) {
    case kEFFECT::Damage: {
      if (engine::Animation* animation = m_Animation.Get()) {
        animation->CrossFade(std::string(engine::EnumName(kANIMATION::Damage)));
      }
      engine::Task wait = Quillmark::WaitPhase(GetScene(), duration);
      co_await wait;
      break;
    }
    case kEFFECT::AppearLeft:
    case kEFFECT::AppearRight:
    case kEFFECT::DisappearLeft:
    case kEFFECT::DisappearRight: {
      const bool appear = effect == kEFFECT::AppearLeft || effect == kEFFECT::AppearRight;
      const engine::Vec3 table = CacheTransform().localPosition;
      // Start and end are members because ApplyCustomEndState needs the end point too, also when
      // FinishDirection cuts the slide short.
      m_SlideStart = appear ? SlideEnd(effect) : table;
      m_SlideEnd = appear ? table : SlideEnd(effect);
      // Moved to the start at once, so an appearing figure is not first seen at its resting place.
      CacheTransform().localPosition = m_SlideStart;
      engine::Task slide = Quillmark::TimedPhase(
          GetScene(), duration,
          [this](float s) {
            CacheTransform().localPosition = m_SlideStart + (m_SlideEnd - m_SlideStart) * s;
          },
          kAPPEAR_SPEED);
      co_await slide;
      break;
    }
    default:
      break;
  }
  // Effects without a timed part come straight here, so Reverse, blur and hologram are carried out
  // entirely by their end state.
  ApplyCustomEndState(effect);
  EndDirection();
}

void UICharacterSlot::ApplyCustomEndState(kEFFECT effect) {
  switch (effect) {
    case kEFFECT::Reverse:
      CacheTransform().localEulerAngles = {0, 180, 0};  // half a turn mirrors the figure
      break;
    case kEFFECT::Damage:
      if (engine::Animation* animation = m_Animation.Get()) {
        animation->Stop();
        const std::string clip(engine::EnumName(kANIMATION::Damage));
        if (engine::AnimationState* state = animation->GetState(clip)) {
          state->SetTime(state->Length());
        }
      }
      // The clip can be cut off at any point, so colour and alpha are set outright and do not
      // depend on where it stopped.
      Tint({1, 1, 1, 1}, false);
      SetFigureAlpha(1);
      break;
    case kEFFECT::AppearLeft:
    case kEFFECT::AppearRight:
    case kEFFECT::DisappearLeft:
    case kEFFECT::DisappearRight:
      // Puts the figure exactly on the end point, however far the slide had come.
      CacheTransform().localPosition = m_SlideEnd;
      break;
    case kEFFECT::BlurOn:
    case kEFFECT::HologramOn: {
      const bool blur = effect == kEFFECT::BlurOn;
      // The material is shared, so the value set on it shows on every figure wearing it.
      auto material = Quillmark::SharedMaterial(blur ? m_MatBodyBlur : m_MatHologram);
      if (material)
        material->SetFloat(blur ? "_Distance" : "_Alpha", blur ? kBLUR_BODY_MAX : kHOLOGRAM_MAX);
      SetFigureMaterial(material);
      if (ui::UITexture* body = m_TextureOfBody.Get()) {
        body->SetEnabled(false);
        body->SetEnabled(true);
      }
      break;
    }
    case kEFFECT::BlurOff:
    case kEFFECT::HologramOff: {
      const bool blur = effect == kEFFECT::BlurOff;
      auto material = Quillmark::SharedMaterial(blur ? m_MatBodyBlur : m_MatHologram);
      if (material) material->SetFloat(blur ? "_Distance" : "_Alpha", 0);
      SetFigureMaterial(nullptr);
      // Ending the hologram also makes the figure vanish, while ending the blur leaves it visible.
      if (!blur) SetFigureAlpha(0);
      break;
    }
    default:
      break;
  }
}

void UICharacterSlot::FinishDirection() {
  if (!m_Data || IsDefinefEffect(*m_Data)) return UIBaseCharacterSlot::FinishDirection();
  // The task is stopped before the end state is applied; otherwise a running slide could move the
  // figure away from its end point again. Once the row is dropped, the getters report code 0 and
  // the Center position, and a second call goes to the base class.
  StopDirection();
  ApplyCustomEndState(static_cast<kEFFECT>(static_cast<int32_t>(m_Data->EFFECT)));
  m_IsProgress = false;
  m_Data.reset();
}

void UICharacterSlot::DisposeObject() {
  m_IsSchedule = false;
  // A waiting blink is cancelled first, as its callback would play the eye clip on a slot already
  // put away.
  StopBlink();
  if (engine::GameObject* eyes = m_RootOfEyes.Get()) eyes->SetActive(false);
  if (ui::UIWidget* pivot = m_WidgetOfScalePivot.Get()) pivot->transform().localScale = {1, 1, 0};
  Tint({1, 1, 1, 1}, false);
  // With no picture left, SetCostume finds no matching name and loads the costume afresh the next
  // time.
  if (ui::UITexture* costume = m_TextureOfCostume.Get()) costume->SetMainTexture(nullptr);
  SetFigureMaterial(nullptr);
  m_Interpreter.Reset();
  UIBaseCharacterSlot::DisposeObject();
}
