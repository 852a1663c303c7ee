/*
 * Runs a typewriter for one story line. ShowLine stops the previous run, stores the row, splits
 * the text into a queue, lays out name, box and torso through virtual hooks and starts a task that
 * moves tokens from the queue to the label. A run completes either when the task has emptied the
 * queue or when FinishDirection empties it at once; both go through EndDirection, which switches
 * the direction off and then calls back.
 */
#include "story/talk/UIBaseScript.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/templates/Fields.h"
#include "framework/text/TextManager.h"
#include "story/layers/VNTools.h"
#include "story/talk/SplitText.h"

namespace Quillmark {

// The position table travels in templates as two parallel lists: the talk-box types and
// their positions as x, y pairs.
void UIBaseScript::VisitFields(engine::FieldVisitor& v) {
  UIBaseVNLayer::VisitFields(v);
  v.Field("kDEFAULT_TEXT_COLOR_HEXADECIMAL", kDEFAULT_TEXT_COLOR_HEXADECIMAL);
  v.Field("kTYPING_END_DELAY", kTYPING_END_DELAY);
  v.Field("kTYPING_DELAY", kTYPING_DELAY);
  v.Field("m_RootOfTalkBox", m_RootOfTalkBox);
  v.Field("m_RootOfName", m_RootOfName);
  v.Field("m_LabelOfName", m_LabelOfName);
  v.Field("m_LabelOfTalkBoxScript", m_LabelOfTalkBoxScript);
  v.Field("m_LabelOfNoneTalkBoxScript", m_LabelOfNoneTalkBoxScript);
  // The same steps serve saving and loading: the lists are filled from the table, offered to the
  // visitor, and the table is rebuilt from whatever they hold afterwards.
  std::vector<int32_t> types;
  std::vector<float> positions;
  for (const VNScriptPosition& entry : m_ListOfPosition) {
    types.push_back(entry.TYPE);
    positions.insert(positions.end(), {entry.POS.x, entry.POS.y});
  }
  v.Field("m_ListOfPosition.TYPE", types);
  v.Field("m_ListOfPosition.POS", positions);
  m_ListOfPosition.clear();
  for (size_t i = 0; i < types.size(); ++i) {
    const size_t x = i * 2;
    // A type without a full pair gets the zero position: types {0, 1} with positions {10, 20, 30}
    // give (10, 20) and (0, 0).
    const engine::Vec2 pos =
        x + 1 < positions.size() ? engine::Vec2{positions[x], positions[x + 1]} : engine::Vec2{};
    m_ListOfPosition.push_back({types[i], pos});
  }
}

void UIBaseScript::DisposeObject() {
  m_Data.reset();
  UIBaseVNLayer::DisposeObject();
}

void UIBaseScript::UpdateUI(VNScriptData& data, bool /*isSkip*/, EndCallback endCallback) {
  ShowLine(data, GetText(data), std::move(endCallback));
}

bool UIBaseScript::ShowLine(const VNScriptData& data, const std::string& line,
                            EndCallback endCallback) {
  // The old task has to stop before the queue and row it reads are replaced. It then never reaches
  // its own reset of the typing flag, hence the reset below.
  StopVNCoroutine();
  m_Data = data;
  m_IsScriptDirection = false;
  UpdateEndCallback(std::move(endCallback));
  if (line.empty()) {
    Hide();
    ExecuteEndCallback();
    return false;
  }
  SetEnableDirection(true);
  Show();
  m_TextQueue = SplitText(line, kDEFAULT_TEXT_COLOR_HEXADECIMAL);
  UpdateName(data);
  UpdateTalkBox(data);
  UpdateTorso(data.FACE_CHIP);
  // Started last, since the task reads the row and the queue set above.
  m_Coroutine = StartTask(UpdateScript());
  return true;
}

engine::Task UIBaseScript::UpdateScript() {
  m_TypedText.clear();
  ui::UILabel* label = m_Data ? GetLabelWithType(*m_Data) : nullptr;
  if (label) label->SetText("");
  m_IsScriptDirection = true;
  // 0 means normal speed; a negative speed would never type, so it types normally too.
  const float speed = m_Data && m_Data->SPEED > 0 ? m_Data->SPEED : 1.0f;
  float elapsed = 0;
  while (!m_TextQueue.empty()) {
    co_await engine::NextFrame();
    // At most one token is typed per frame, tags included, and surplus time is kept. With SPEED 2
    // and a delay of 0.025, a frame of 0.03 s counts as 0.06, types one token and carries 0.035
    // over.
    elapsed += GetScene().GetTime().DeltaTime() * speed;
    if (elapsed < kTYPING_DELAY) continue;
    m_TypedText += m_TextQueue.front();
    m_TextQueue.pop_front();
    if (label) label->SetText(m_TypedText);
    elapsed -= kTYPING_DELAY;
  }
  // Typing is over here, but the direction stays on through the delay, so a tap can still cut the
  // wait short.
  m_IsScriptDirection = false;
  if (m_IsEndTypingDelay) co_await engine::WaitSeconds(kTYPING_END_DELAY);
  // Cleared before the callback, which may start the next line: ShowLine would store a new handle
  // here, and clearing it afterwards would lose that handle.
  m_Coroutine = 0;
  EndDirection();
}

void UIBaseScript::EndDirection() {
  SetEnableDirection(false);
  ExecuteEndCallback();
}

// Hiding ends the typewriter without its end steps, so the typing flag is cleared here:
// the character layer would otherwise move mouths through the next row's other stages.
void UIBaseScript::Hide() {
  m_IsScriptDirection = false;
  UIBaseVNLayer::Hide();
}

void UIBaseScript::FinishDirection() {
  if (!m_IsEnableDirection || (m_Data && m_Data->AUTO)) return;
  // The task must not go on to reach EndDirection as well, since this method calls it below.
  StopVNCoroutine();
  while (!m_TextQueue.empty()) {
    m_TypedText += m_TextQueue.front();
    m_TextQueue.pop_front();
  }
  if (ui::UILabel* label = m_Data ? GetLabelWithType(*m_Data) : nullptr) {
    label->SetText(m_TypedText);
  }
  m_IsScriptDirection = false;
  EndDirection();
}

std::string UIBaseScript::SpeakerText(int32_t nameCode) const {
  TextManager* texts = TextManager::Instance();
  if (!texts) return {};
  return VNTools::UsesBundles() ? texts->GetBundleText(nameCode) : texts->GetLocalText(nameCode);
}

void UIBaseScript::UpdateName(const VNScriptData& data) {
  engine::GameObject* root = m_RootOfName.Get();
  if (data.NAME_CODE == 0) {
    if (root) root->SetActive(false);
    return;
  }
  if (root) root->SetActive(true);
  if (ui::UILabel* label = m_LabelOfName.Get()) label->SetText(SpeakerText(data.NAME_CODE));
}

void UIBaseScript::UpdateTalkBox(const VNScriptData& data) {
  const bool noBox = data.TYPE == VNScriptData::kTYPE::NoneTalkBox;
  if (ui::UILabel* label = m_LabelOfNoneTalkBoxScript.Get()) label->SetEnabled(noBox);
  engine::GameObject* box = m_RootOfTalkBox.Get();
  if (!box) return;
  if (noBox) {
    box->SetActive(false);
    return;
  }
  auto entry = std::find_if(
      m_ListOfPosition.begin(), m_ListOfPosition.end(),
      [&data](const VNScriptPosition& p) { return p.TYPE == static_cast<int32_t>(data.TYPE); });
  // A type with no entry in the table puts the box at its parent's origin.
  const engine::Vec2 pos = entry == m_ListOfPosition.end() ? engine::Vec2{} : entry->POS;
  box->transform().localPosition = {pos.x, pos.y, 0};
  box->SetActive(true);
}

ui::UILabel* UIBaseScript::GetLabelWithType(const VNScriptData& data) const {
  return data.TYPE == VNScriptData::kTYPE::NoneTalkBox ? m_LabelOfNoneTalkBoxScript.Get()
                                                       : m_LabelOfTalkBoxScript.Get();
}

}  // namespace Quillmark
