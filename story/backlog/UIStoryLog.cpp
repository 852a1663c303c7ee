/*
 * Builds the backlog as a column of pooled slots. UpdateUI fills a slot for each line that has
 * text, then calls Layout to stack the slots and ResetScrollView to choose the scroll end; that
 * order matters because the second uses the height the first stores. Show pauses the choice timer
 * and OnEscapeEvent resumes it.
 */
#include "story/backlog/UIStoryLog.h"

#include <cmath>

#include "engine/templates/Fields.h"
#include "framework/pool/PoolManager.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "story/backlog/UIStoryLogSlot.h"
#include "story/choice/UISelect.h"
#include "story/interpreter/VNScriptInterpreter.h"
#include "story/option/UIStoryOption.h"
#include "ui/UIPanel.h"

using Quillmark::GameManager;

namespace {

constexpr const char* kPREFAB_UI_STORY_LOG_SLOT = "Prefabs/UI/VisualNovel/UIStoryLogSlot";

bool IsGalleryReplay() { return GameManager::Instance()->IsActive("UIGalleryIllust"); }

}  // namespace

std::string UIStoryLog::LineText(const VNScriptData& data) const {
  const auto* story = GetScene().FindObjectOfType<Quillmark::VNScriptInterpreter>(true);
  // Without an interpreter the text is empty, so UpdateUI adds no slot.
  return story ? story->GetText(data) : std::string();
}

void UIStoryLog::VisitFields(engine::FieldVisitor& v) {
  SLayer::VisitFields(v);
  v.Field("m_SpriteOfBG", m_SpriteOfBG);
  v.Field("m_SpriteOfBtnClose", m_SpriteOfBtnClose);
  v.Field("kIMAGE_LOG_SLOT_SPACING", kIMAGE_LOG_SLOT_SPACING);
  v.Field("kLOG_SLOT_SPACING", kLOG_SLOT_SPACING);
  v.Field("m_ScrollView", m_ScrollView);
}

bool UIStoryLog::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  if (method != "OnEscapeEvent") return false;
  OnEscapeEvent();
  return true;
}

void UIStoryLog::Initialization() {
  SLayer::Initialization();
  Quillmark::PoolManager::Instance()->Create<UIStoryLogSlot>(kPREFAB_UI_STORY_LOG_SLOT, 1);
  Hide();
}

void UIStoryLog::UpdateUI(const VNScriptData& data) {
  if (LineText(data).empty()) return;
  ui::UIScrollView* scroll = m_ScrollView.Get();
  auto* slot = Quillmark::PoolManager::Instance()->Pop<UIStoryLogSlot>(
      scroll ? &scroll->transform() : &CacheTransform());
  if (!slot) return;
  // The slot needs the speaker of the line before it, so m_PrevCharCode is updated only
  // afterwards.
  slot->UpdateUI(data, m_PrevCharCode);
  m_LogSlotList.push_back(slot);
  m_PrevCharCode = data.NAME_CODE;
  Layout();
  ResetScrollView();
}

void UIStoryLog::Layout() {
  float y = 0;
  for (size_t i = 0; i < m_LogSlotList.size(); ++i) {
    UIStoryLogSlot* slot = m_LogSlotList[i];
    engine::Transform& trans = slot->CacheTransform();
    trans.localPosition = {trans.localPosition.x, y, 0};
    // Slots run downward from 0, so y is negative. Heights of 100 and 80 with one speaker put the
    // second slot at -130 and end at -210; a change of speaker makes that -240 and -320.
    y -= slot->Height();
    if (i + 1 == m_LogSlotList.size()) break;
    const int32_t next = m_LogSlotList[i + 1]->ScriptData().NAME_CODE;
    // A following line with code 0 gets the narrow gap, whoever spoke before.
    const bool sameSpeaker = next == slot->ScriptData().NAME_CODE || next == 0;
    y -= sameSpeaker ? kLOG_SLOT_SPACING : kIMAGE_LOG_SLOT_SPACING;
  }
  m_Height = y;
}

void UIStoryLog::ResetScrollView() {
  ui::UIScrollView* scroll = m_ScrollView.Get();
  if (!scroll) return;
  const ui::UIPanel* panel = scroll->Panel();
  const float viewHeight = panel ? panel->ClipSize().y : 0;
  // m_Height is zero or negative, hence the absolute value. Content taller than the view opens at
  // its newest line; shorter content and gallery replays start at the top.
  const bool pinBottom = viewHeight < std::fabs(m_Height) && !IsGalleryReplay();
  scroll->SetContentPivot(pinBottom ? ui::Pivot::Bottom : ui::Pivot::Top);
  scroll->ResetPosition();
}

void UIStoryLog::Show() {
  SLayer::Show();
  GameManager* screens = GameManager::Instance();
  if (!screens->IsActive("UILobby")) {
    screens->Notify<UIStoryOption>(UIStoryOption::kNOTIFY::Pause);
  }
  screens->Notify<UISelect>(UISelect::kNOTIFY::PauseTimer);
  ResetScrollView();
}

void UIStoryLog::OnEscapeEvent() {
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CANCEL, 1);
  GameManager::Instance()->Notify<UISelect>(UISelect::kNOTIFY::ResumeTimer);
  Hide();
  // A replay's lines are discarded on closing, while those of a running story stay for the next
  // opening.
  if (IsGalleryReplay()) DisposeObject();
}

void UIStoryLog::Notify(const Quillmark::EnumMessage& message) {
  std::optional<kNOTIFY> notify = Quillmark::EnumExtension::Parse<kNOTIFY>(message);
  if (notify == kNOTIFY::DisposeObject) DisposeObject();
  if (notify == kNOTIFY::ScrollViewReset) ResetScrollView();
}

void UIStoryLog::DisposeObject() {
  GameManager::DisposeObjectList(m_LogSlotList);
  // Back to 0, so the next first line is not compared with a speaker from the discarded lines.
  m_PrevCharCode = 0;
  m_Height = 0;
  if (ui::UIScrollView* scroll = m_ScrollView.Get()) scroll->SetContentPivot(ui::Pivot::Bottom);
}
