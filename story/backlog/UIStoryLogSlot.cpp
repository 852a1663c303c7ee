/*
 * Fills one pooled line of the story log from a script record. UpdateUI keeps the record, compares
 * its NAME_CODE with that of the line before and picks the new-speaker or the continuation layout.
 * Both layouts end in the same helpers for text, side and frame, which read the stored record. The
 * text comes from the script interpreter found in the scene and is wrapped in a colour tag.
 * DisposeObject undoes the layout before the slot returns to the pool, and the next use relies on
 * that.
 */
#include "story/backlog/UIStoryLogSlot.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/text/TextManager.h"
#include "story/layers/VNTools.h"
#include "story/interpreter/VNScriptInterpreter.h"
#include "story/talk/LineText.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& root, bool active) {
  if (engine::GameObject* object = root.Get()) object->SetActive(active);
}

std::string PlayerName() { return DataManager::Instance()->UserData().NAME; }

}  // namespace

// Gives an empty string when the scene has no interpreter; the label then gets an empty pair of
// colour tags.
std::string UIStoryLogSlot::LineText(const VNScriptData& data) const {
  const auto* story = GetScene().FindObjectOfType<Quillmark::VNScriptInterpreter>(true);
  return story ? story->GetText(data) : std::string();
}

void UIStoryLogSlot::VisitFields(engine::FieldVisitor& v) {
  SObject::VisitFields(v);
  v.Field("m_RootOfCharacter", m_RootOfCharacter);
  v.Field("m_TextureOfCharacter", m_TextureOfCharacter);
  v.Field("m_LabelOfCharacterName", m_LabelOfCharacterName);
  v.Field("m_LabelOfText", m_LabelOfText);
  v.Field("m_TextureOfUser", m_TextureOfUser);
  v.Field("m_LabelOfUserName", m_LabelOfUserName);
  v.Field("m_RootOfUser", m_RootOfUser);
  v.Field("m_SpriteOfTextBG", m_SpriteOfTextBG);
  v.Field("m_kUSER_TEXT_POS", m_kUSER_TEXT_POS);
  v.Field("m_kCHARACTER_TEXT_POS", m_kCHARACTER_TEXT_POS);
  v.Field("kLOG_SCALE", kLOG_SCALE);
  v.Field("kNORMAL_TEXT_BG_IMAGE_NAME", kNORMAL_TEXT_BG_IMAGE_NAME);
  v.Field("kNORMAL_TEXT_BB_CODE", kNORMAL_TEXT_BB_CODE);
  v.Field("kMONOLOGUE_TEXT_BB_CODE", kMONOLOGUE_TEXT_BB_CODE);
  v.Field("kMONOLOGUE_TEXT_BG_IMAGE_NAME", kMONOLOGUE_TEXT_BG_IMAGE_NAME);
}

// Narration (code 0) continues whatever came before: 5 after 5 and 0 after 5 both take the
// continuation path, while 5 after 0 opens a new speaker. The record is stored first because the
// helpers read it, and the user root is hidden first because only a new player line shows it
// again.
void UIStoryLogSlot::UpdateUI(const VNScriptData& data, int32_t prevCharCode) {
  m_ScriptData = data;
  SetActive(m_RootOfUser, false);
  if (data.NAME_CODE == prevCharCode || data.NAME_CODE == 0) {
    ShowContinuation();
  } else {
    ShowNewSpeaker();
  }
  Show();
}

void UIStoryLogSlot::ShowNewSpeaker() {
  if (m_ScriptData.NAME_CODE == Constants::kUSER) {
    SetActive(m_RootOfCharacter, false);
    SetActive(m_RootOfUser, true);
    ScaleToLog(m_TextureOfUser.Get());
    ShowPlayerForm(kNORMAL_TEXT_BB_CODE);
  } else {
    SetActive(m_RootOfCharacter, true);
    if (ui::UILabel* name = m_LabelOfCharacterName.Get()) {
      name->SetText(Quillmark::TextManager::Instance()->GetBundleText(m_ScriptData.NAME_CODE));
    }
    if (ui::UITexture* chip = m_TextureOfCharacter.Get()) {
      const std::string path =
          "Textures/Character/FaceChip/" + std::to_string(m_ScriptData.NAME_CODE);
      chip->SetMainTexture(Quillmark::ResourceManager::Instance()->LoadBundle<engine::Texture>(
          kBUNDLE::Character, path, ".png"));
      chip->MakePixelPerfect();
      // Scaled after the pixel-perfect sizing; the scale is assigned, not multiplied, so a reused
      // chip does not shrink further.
      ScaleToLog(chip);
    }
    ShowCharacterLine();
  }
  SetFrame(kNORMAL_TEXT_BG_IMAGE_NAME);
}

void UIStoryLogSlot::ShowContinuation() {
  SetActive(m_RootOfCharacter, false);
  if (m_ScriptData.NAME_CODE == 0) {
    ShowPlayerForm(kMONOLOGUE_TEXT_BB_CODE);
    SetFrame(kMONOLOGUE_TEXT_BG_IMAGE_NAME);
    return;
  }
  if (m_ScriptData.NAME_CODE == Constants::kUSER) {
    ShowPlayerForm(kNORMAL_TEXT_BB_CODE);
  } else {
    ShowCharacterLine();
  }
  SetFrame(kNORMAL_TEXT_BG_IMAGE_NAME);
}

// Also fills the name label when the user root stays hidden, as on a continuing line or narration.
void UIStoryLogSlot::ShowPlayerForm(const std::string& colour) {
  if (ui::UILabel* name = m_LabelOfUserName.Get()) {
    name->SetText(Quillmark::VNTools::UsesBundles()
                      ? PlayerName()
                      : Quillmark::TextManager::Instance()->GetLocalText(m_ScriptData.NAME_CODE));
  }
  ui::UILabel* text = m_LabelOfText.Get();
  if (!text) return;
  text->SetText(ColouredLine(colour));
  // Pivot first, position second, so that the stored position is the final one whatever the pivot
  // change does to the transform.
  text->SetPivot(ui::Pivot::TopRight);
  text->transform().localPosition = m_kUSER_TEXT_POS;
}

// Leaves the pivot alone: it counts on TopLeft, which DisposeObject restores after a player line
// has set TopRight.
void UIStoryLogSlot::ShowCharacterLine() {
  ui::UILabel* text = m_LabelOfText.Get();
  if (!text) return;
  text->SetText(ColouredLine(kNORMAL_TEXT_BB_CODE));
  text->transform().localPosition = m_kCHARACTER_TEXT_POS;
}

void UIStoryLogSlot::SetFrame(const std::string& spriteName) {
  if (ui::UISprite* frame = m_SpriteOfTextBG.Get()) frame->SetSpriteName(spriteName);
}

// With colour "737687", the line "Hi {0}" and a player called Ann, the result is "[737687]Hi
// Ann[-]". Escaping the name keeps brackets in it from being read as label tags.
std::string UIStoryLogSlot::ColouredLine(const std::string& colour) const {
  std::string line = LineText(m_ScriptData);
  if (line.find("{0}") != std::string::npos) {
    line = Quillmark::ReplacePlaceholder(line, Quillmark::EscapeLabelTags(PlayerName()));
  }
  return "[" + colour + "]" + line + "[-]";
}

void UIStoryLogSlot::ScaleToLog(ui::UIWidget* widget) {
  if (widget) widget->transform().localScale = kLOG_SCALE;
}

// Measures the text label alone, not the frame, so it describes the current line only after
// UpdateUI has set the text.
float UIStoryLogSlot::Height() const {
  ui::UILabel* text = m_LabelOfText.Get();
  return text ? static_cast<float>(text->Height()) : 0;
}

// The user root needs no reset because UpdateUI hides it at the start. The push comes last, when
// the layout is already restored.
void UIStoryLogSlot::DisposeObject() {
  SetActive(m_RootOfCharacter, true);
  if (ui::UILabel* text = m_LabelOfText.Get()) {
    text->gameObject().SetActive(true);
    text->SetPivot(ui::Pivot::TopLeft);
    text->transform().localPosition = {0, 0, 0};
  }
  CacheTransform().localPosition = {0, 0, 0};
  Quillmark::PoolManager::Instance()->Push<UIStoryLogSlot>({this});
}
