/*
 * Adds the game's side to the base typewriter: language, player name, face chips and the schedule
 * balloon. UpdateUI builds the finished line and hands it to ShowLine, which calls the overrides
 * here in the order name, talk box, torso, and then types into the label GetLabelWithType picks.
 * IS_SCHEDULE on the row moves the name, the layout and the typed text to the balloon, so those
 * overrides have to agree on it. The interpreter, the speaker placement and the backlog are looked
 * up in the scene on use, and each may be absent.
 */
#include "story/talk/UIScript.h"

#include <numbers>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/kBUNDLE.h"
#include "story/interpreter/VNScriptInterpreter.h"
#include "story/layers/VNTools.h"
#include "story/talk/LineText.h"
#include "story/talk/SpeakerPlacement.h"
#include "story/talk/StoryLineLog.h"

namespace {

std::string PlayerName() {
  return DataManager::Instance()->UserData().NAME;
}

// "{0}" and "{1}" of a path pattern, replaced literally.
std::string FormatPath(std::string pattern, std::string_view first, std::string_view second) {
  for (auto [token, value] : {std::pair{std::string_view("{0}"), first}, {"{1}", second}}) {
    // The search goes on behind the inserted value, so a value that contains the token itself is
    // not expanded again and cannot keep the loop running.
    for (size_t at = pattern.find(token); at != std::string::npos;
         at = pattern.find(token, at + value.size())) {
      pattern.replace(at, token.size(), value);
    }
  }
  return pattern;
}

engine::Vec3 At(engine::Vec2 position) {
  return {position.x, position.y, 0};
}

}  // namespace

void UIScript::VisitFields(engine::FieldVisitor& v) {
  UIBaseScript::VisitFields(v);
  v.Field("m_RootOfTorso", m_RootOfTorso);
  v.Field("m_TextureOfTorso", m_TextureOfTorso);
  v.Field("m_SpriteOfTalkBoxBG", m_SpriteOfTalkBoxBG);
  v.Field("m_LabelOfScheduleScriptName", m_LabelOfScheduleScriptName);
  v.Field("m_RootOfScheduleScript", m_RootOfScheduleScript);
  v.Field("m_TransOfScheduleName", m_TransOfScheduleName);
  v.Field("m_LabelOfScheduleScript", m_LabelOfScheduleScript);
  v.Field("m_SpriteScheduleScriptBG", m_SpriteScheduleScriptBG);
  v.Field("m_RootOfScript", m_RootOfScript);
  v.Field("kDEFAULT_TALK_BOX_POS", kDEFAULT_TALK_BOX_POS);
  v.Field("kDEFAULT_TALK_BOX_NAME_POS", kDEFAULT_TALK_BOX_NAME_POS);
  v.Field("kDEFAULT_TALK_BOX_SIZE_WIDTH", kDEFAULT_TALK_BOX_SIZE_WIDTH);
  v.Field("kDEFAULT_TALK_BOX_SIZE_HEIGHT", kDEFAULT_TALK_BOX_SIZE_HEIGHT);
  v.Field("kTORSO_TALK_BOX_POS", kTORSO_TALK_BOX_POS);
  v.Field("kTORSO_TALK_BOX_NAME_POS", kTORSO_TALK_BOX_NAME_POS);
  v.Field("kTORSO_TALK_BOX_SIZE_WIDTH", kTORSO_TALK_BOX_SIZE_WIDTH);
  v.Field("kTORSO_TALK_BOX_SIZE_HEIGHT", kTORSO_TALK_BOX_SIZE_HEIGHT);
  v.Field("kTORSO_IMAGE_PATH", kTORSO_IMAGE_PATH);
  v.Field("kUSER_FONT_COLOR", kUSER_FONT_COLOR);
  v.Field("kOTHER_FONT_COLOR", kOTHER_FONT_COLOR);
  v.Field("kSCHEDULE_SCRIPT_LEFT_POS", kSCHEDULE_SCRIPT_LEFT_POS);
  v.Field("kSCHEDULE_SCRIPT_LABEL_LEFT_POS", kSCHEDULE_SCRIPT_LABEL_LEFT_POS);
  v.Field("kSCHEDULE_NAME_LEFT_POS", kSCHEDULE_NAME_LEFT_POS);
  v.Field("kSCHEDULE_NAME_RIGHT_POS", kSCHEDULE_NAME_RIGHT_POS);
  v.Field("kSCHEDULE_SCRIPT_RIGHT_POS", kSCHEDULE_SCRIPT_RIGHT_POS);
  v.Field("kSCHEDULE_SCRIPT_LABEL_RIGHT_POS", kSCHEDULE_SCRIPT_LABEL_RIGHT_POS);
  v.Field("kSCHEDULE_SCRIPT_USER_BG_IMAGE_NAME", kSCHEDULE_SCRIPT_USER_BG_IMAGE_NAME);
  v.Field("kSCHEDULE_SCRIPT_OTHER_BG_IMAGE_NAME", kSCHEDULE_SCRIPT_OTHER_BG_IMAGE_NAME);
}

void UIScript::Notify(const Quillmark::EnumMessage& message) {
  std::optional<kNOTIFY> notify = Quillmark::EnumExtension::Parse<kNOTIFY>(message);
  if (notify != kNOTIFY::ChangeEndTypingDelay) return;
  auto* interpreter = GetScene().FindObjectOfType<Quillmark::VNScriptInterpreter>(true);
  // The message only says that something changed; the state is read from the interpreter. The end
  // delay is on in an auto mode other than None, and off when no interpreter is found.
  SetEndTypingDelay(interpreter && interpreter->Auto() != Quillmark::kAUTO::None);
}

// The line in the current language, as the story interpreter reads it.
std::string UIScript::GetText(const VNScriptData& data) const {
  const auto* interpreter = GetScene().FindObjectOfType<Quillmark::VNScriptInterpreter>(true);
  // An empty result makes ShowLine hide the layer and call back at once, so a scene without an
  // interpreter does not wait on a line.
  return interpreter ? interpreter->GetText(data) : std::string();
}

// The player's name is escaped before it joins the line, so a name can never open a tag.
void UIScript::UpdateUI(VNScriptData& data, bool isSkip, EndCallback endCallback) {
  std::string line = GetText(data);
  if (line.find("{0}") != std::string::npos) {
    // A player named "[b]" in "Hi {0}!" gives "[", the joiner, then "b]", which SplitText types as
    // characters instead of queuing as a tag.
    line = Quillmark::ReplacePlaceholder(line, Quillmark::EscapeLabelTags(PlayerName()));
  }
  // The backlog gets neither empty lines nor lines shown during a skip. It receives the row
  // itself, with "{0}" still in its text.
  if (!ShowLine(data, line, std::move(endCallback)) || isSkip) return;
  if (auto* log = GetScene().FindObjectOfType<Quillmark::StoryLineLog>(true)) log->UpdateUI(data);
}

// The player's name is escaped as it is in lines: a name can never open a tag.
std::string UIScript::SpeakerName(int32_t nameCode) const {
  if (Quillmark::VNTools::UsesBundles() && nameCode == Constants::kUSER) {
    return Quillmark::EscapeLabelTags(PlayerName());
  }
  return SpeakerText(nameCode);
}

void UIScript::UpdateName(const VNScriptData& data) {
  if (data.NAME_CODE == 0) {
    if (engine::GameObject* root = m_RootOfName.Get()) root->SetActive(false);
    return;
  }
  const std::string name = SpeakerName(data.NAME_CODE);
  // The balloon has its own name label. The ordinary name root stays as it was, because
  // UpdateTalkBox, which ShowLine calls next, hides m_RootOfScript.
  if (data.IS_SCHEDULE) {
    if (ui::UILabel* label = m_LabelOfScheduleScriptName.Get()) label->SetText(name);
    return;
  }
  if (engine::GameObject* root = m_RootOfName.Get()) root->SetActive(true);
  if (ui::UILabel* label = m_LabelOfName.Get()) label->SetText(name);
}

void UIScript::UpdateTalkBox(const VNScriptData& data) {
  if (data.IS_SCHEDULE) return UpdateScheduleBalloon(data);
  // Each layout switches off the other's root, so an ordinary row after a schedule row does not
  // leave the balloon up.
  if (engine::GameObject* balloon = m_RootOfScheduleScript.Get()) balloon->SetActive(false);
  if (engine::GameObject* root = m_RootOfScript.Get()) root->SetActive(true);
  UIBaseScript::UpdateTalkBox(data);
  // With the default values, a face chip moves the text from x -270 to -130 and narrows it from
  // 600 to 416.
  if (data.FACE_CHIP != 0) {
    PlaceLabels(kTORSO_TALK_BOX_NAME_POS, kTORSO_TALK_BOX_POS, kTORSO_TALK_BOX_SIZE_WIDTH,
                kTORSO_TALK_BOX_SIZE_HEIGHT);
  } else {
    PlaceLabels(kDEFAULT_TALK_BOX_NAME_POS, kDEFAULT_TALK_BOX_POS, kDEFAULT_TALK_BOX_SIZE_WIDTH,
                kDEFAULT_TALK_BOX_SIZE_HEIGHT);
  }
}

void UIScript::PlaceLabels(engine::Vec2 namePos, engine::Vec2 textPos, int32_t width,
                           int32_t height) {
  if (ui::UILabel* name = m_LabelOfName.Get()) {
    name->SetPivot(ui::Pivot::Left);
    name->SetAlignment(ui::UILabel::Alignment::Left);
    name->transform().localPosition = At(namePos);
  }
  if (ui::UILabel* text = m_LabelOfTalkBoxScript.Get()) {
    // The pivot makes the position the label's upper left corner, so a change of width moves only
    // the right edge. The position is set afterwards and so holds whatever SetPivot does to the
    // transform.
    text->SetPivot(ui::Pivot::TopLeft);
    text->SetAlignment(ui::UILabel::Alignment::Left);
    text->transform().localPosition = At(textPos);
    // A zero in either value leaves the label at its present size.
    if (width != 0 && height != 0) text->SetDimensions(width, height);
  }
}

void UIScript::UpdateScheduleBalloon(const VNScriptData& data) {
  if (engine::GameObject* balloon = m_RootOfScheduleScript.Get()) balloon->SetActive(true);
  if (engine::GameObject* root = m_RootOfScript.Get()) root->SetActive(false);
  // Two separate choices: who speaks sets text colour and picture, where the speaker stands sets
  // turn and positions. With the defaults, another character on the right gets black as the label
  // colour and "balloon1", turned, at (-105, 133).
  const bool isUser = data.NAME_CODE == Constants::kUSER;
  if (ui::UILabel* label = m_LabelOfScheduleScript.Get()) {
    label->SetColor(isUser ? kUSER_FONT_COLOR : kOTHER_FONT_COLOR);
  }
  const auto* placement = GetScene().FindObjectOfType<Quillmark::SpeakerPlacement>(true);
  const bool right = placement && placement->IsRight(data.NAME_CODE);
  if (ui::UISprite* background = m_SpriteScheduleScriptBG.Get()) {
    background->SetSpriteName(isUser ? kSCHEDULE_SCRIPT_USER_BG_IMAGE_NAME
                                     : kSCHEDULE_SCRIPT_OTHER_BG_IMAGE_NAME);
    // Half a turn about y mirrors the picture, so one image serves both sides.
    background->transform().localEulerAngles = {0, right ? 180.0f : 0.0f, 0};
    background->transform().localPosition =
        At(right ? kSCHEDULE_SCRIPT_RIGHT_POS : kSCHEDULE_SCRIPT_LEFT_POS);
  }
  if (engine::Transform* name = m_TransOfScheduleName.Get()) {
    name->localPosition = At(right ? kSCHEDULE_NAME_RIGHT_POS : kSCHEDULE_NAME_LEFT_POS);
  }
  if (ui::UILabel* label = m_LabelOfScheduleScript.Get()) {
    label->transform().localPosition =
        At(right ? kSCHEDULE_SCRIPT_LABEL_RIGHT_POS : kSCHEDULE_SCRIPT_LABEL_LEFT_POS);
  }
}

void UIScript::UpdateTorso(int32_t faceChip) {
  engine::GameObject* root = m_RootOfTorso.Get();
  if (faceChip == 0) {
    if (root) root->SetActive(false);
    return;
  }
  if (root) root->SetActive(true);
  ui::UITexture* texture = m_TextureOfTorso.Get();
  if (!texture) return;
  const std::string bundle(engine::EnumName(kBUNDLE::Character));
  // Two patterns nest: with the default path, face chip 7 becomes "FaceChip/7", and that is passed
  // as "{1}" of the bundle pattern, with the bundle's name as "{0}".
  const std::string picture = FormatPath(kTORSO_IMAGE_PATH, std::to_string(faceChip), "");
  texture->SetMainTexture(Quillmark::ResourceManager::Instance()->LoadBundle<engine::Texture>(
      kBUNDLE::Character, FormatPath(Constants::kBUNDLE_IMAGE_PATH, bundle, picture), ".png"));
}

ui::UILabel* UIScript::GetLabelWithType(const VNScriptData& data) const {
  // Asked by the typing task and by FinishDirection alike, so both write to the balloon on a
  // schedule row, whatever its TYPE.
  return data.IS_SCHEDULE ? m_LabelOfScheduleScript.Get() : UIBaseScript::GetLabelWithType(data);
}
