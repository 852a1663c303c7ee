/*
 * Holds the episode's rows and decides which one is shown next, looking rows up by INDEX and not
 * by list position. Play starts at row 1, MoveToNext steps on and hands the row to UpdateData, and
 * MoveToSelect enters the branch of a taken option. m_State and m_SelectType carry the current
 * branch from call to call: in state SelectTalk, a change of SELECT_TYPE marks the branch's end.
 * Replacing or clearing the rows must raise m_RowSerial first, because pending callbacks refer to
 * them.
 */
#include "story/interpreter/VNScriptInterpreter.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"
#include "story/layers/VNTools.h"

namespace Quillmark {

void VNScriptInterpreter::SetEpisodeData(std::vector<VNStoryData> rows) {
  ++m_RowSerial;  // stages still running belong to the rows being replaced
  m_ListOfStoryData = std::move(rows);
  m_SkipRows.clear();
}

void VNScriptInterpreter::SetAuto(kAUTO mode) {
  m_Auto = mode;
  OnChangedAuto();
}

bool VNScriptInterpreter::GetIsScriptDirection() const {
  const UIBaseScript* script = m_Layers.m_Script.Get();
  return script && script->GetIsScriptDirection();
}

std::string VNScriptInterpreter::GetText(int32_t rowIndex) const {
  const VNStoryData* row = FindRow(rowIndex);
  // Goes through the virtual overload, so a subclass that overrides it also decides what this
  // lookup returns.
  return row ? GetText(row->SCRIPT) : std::string();
}

std::string VNScriptInterpreter::GetText(const VNScriptData& /*data*/) const {
  return {};
}

void VNScriptInterpreter::DisposeState() {
  SetAuto(kAUTO::None);
  m_Index = 0;
  m_State = kSTATE::None;
  m_SelectType = 0;
}

void VNScriptInterpreter::OnNotify(kNOTIFY notify) {
  VNTools::SetResourcePath(notify == kNOTIFY::UseAssetBundle
                               ? VNTools::kRESOURCE_PATH::AseetBundle
                               : VNTools::kRESOURCE_PATH::ResourcesFolder);
}

// With duplicate indices the first row in the list wins.
const VNStoryData* VNScriptInterpreter::FindRow(int32_t index) const {
  auto it = std::find_if(m_ListOfStoryData.begin(), m_ListOfStoryData.end(),
                         [index](const VNStoryData& row) { return row.INDEX == index; });
  return it == m_ListOfStoryData.end() ? nullptr : &*it;
}

VNStoryData* VNScriptInterpreter::FindRow(int32_t index) {
  // Casting const away is valid here because this overload runs on a non-const object, whose rows
  // are not const either.
  return const_cast<VNStoryData*>(std::as_const(*this).FindRow(index));
}

int32_t VNScriptInterpreter::HighestIndex() const {
  // Starting from 0 gives 0 for an empty episode.
  int32_t highest = 0;
  for (const VNStoryData& row : m_ListOfStoryData) highest = std::max(highest, row.INDEX);
  return highest;
}

bool VNScriptInterpreter::Play(kSCRIPT_TYPE mode) {
  // Checked before any member changes, so a failed start leaves the player as it was.
  if (!FindRow(1)) return false;
  m_IsTouch = false;
  m_IgnoredInputFrame = GetScene().GetTime().FrameCount();
  // Must be cleared before MoveToNext, whose default OnEscape check would otherwise refuse row 1
  // after an earlier escape.
  m_EscapeType = VNStoryData::kESCAPE::None;
  m_Index = 0;
  m_State = kSTATE::Talk;
  m_ScriptType = mode;
  MoveToNext(1, false);
  OnPlay();
  return true;
}

std::optional<int32_t> VNScriptInterpreter::NextIndex(int32_t index) {
  if (index == std::numeric_limits<int32_t>::max()) return std::nullopt;
  return index + 1;
}

int32_t VNScriptInterpreter::StepPastBranches(int32_t from) const {
  int32_t index = from;
  for (const VNStoryData* row = FindRow(index); row && row->SCRIPT.SELECT_TYPE != 0;
       row = FindRow(index)) {
    std::optional<int32_t> next = NextIndex(index);
    // The result may then still be a branch row, which is why callers test its SELECT_TYPE again.
    if (!next) break;
    index = *next;
  }
  return index;
}

void VNScriptInterpreter::LeaveBranch() {
  m_SelectType = 0;
  m_State = kSTATE::Talk;
}

bool VNScriptInterpreter::MoveToNext(int32_t nextIndex, bool isSkip) {
  if (OnEscape()) return false;
  const int32_t previousIndex = m_Index;
  // The index moves even when no such row exists, so a false result can leave it on an index
  // without a row.
  m_Index = nextIndex;
  if (!FindRow(m_Index)) return false;
  if (m_State == kSTATE::SelectTalk) {
    const VNStoryData* previous = FindRow(previousIndex);
    const int32_t entering = FindRow(m_Index)->SCRIPT.SELECT_TYPE;
    m_SelectType = previous ? previous->SCRIPT.SELECT_TYPE : 0;
    if (m_SelectType == 0) {
      // Coming from a common row, the story is just entering a branch and adopts its type. With
      // types 1, 2, 2, 0 on rows 6 to 9, stepping from 6 to 7 finds 1 against 2, passes 7 and 8,
      // and shows the common row 9.
      m_SelectType = entering;
    } else if (m_SelectType != entering) {
      // The index moves past every branch row even when no common row follows, so the
      // next step cannot land in a branch not taken.
      m_Index = StepPastBranches(m_Index);
      const VNStoryData* common = FindRow(m_Index);
      if (!common || common->SCRIPT.SELECT_TYPE != 0) return false;
      LeaveBranch();
    }
  }
  VNStoryData& row = *FindRow(m_Index);
  m_EscapeType = row.ESCAPE;
  UpdateData(row, isSkip);
  return true;
}

bool VNScriptInterpreter::MoveToNext(bool isSkip) {
  std::optional<int32_t> next = NextIndex(m_Index);
  return next && MoveToNext(*next, isSkip);
}

bool VNScriptInterpreter::MoveToSelect(int32_t captionIndex,
                                       std::optional<int32_t> firstBranchIndex) {
  m_State = kSTATE::SelectTalk;
  const VNStoryData* caption = FindRow(captionIndex);
  const VNStoryData* first = firstBranchIndex ? FindRow(*firstBranchIndex) : nullptr;
  if (!caption || !first) return false;
  int32_t branchIndex = *firstBranchIndex;
  const int32_t captionType = caption->SCRIPT.SELECT_TYPE;
  // A caption of type 1 followed by a row of type 2 has no rows of its own. A caption of type 0
  // belongs to no branch and skips this test.
  if (captionType != 0 && captionType != first->SCRIPT.SELECT_TYPE) {
    // The option's branch is empty: go on at the common rows after every branch.
    branchIndex = StepPastBranches(branchIndex);
    const VNStoryData* common = FindRow(branchIndex);
    if (!common || common->SCRIPT.SELECT_TYPE != 0) {
      m_Index = branchIndex;  // past every branch, as when a branch is read to its end
      return false;
    }
    // Back in Talk, the call below shows the common row without comparing branches again.
    LeaveBranch();
  }
  return MoveToNext(branchIndex, false);
}

void VNScriptInterpreter::Hide() {
  for (UIBaseVNLayer* layer : m_Layers.All()) layer->Hide();
}

// Background and screen effect are left alone, so they stay visible from row to row.
void VNScriptInterpreter::HideUI() {
  for (UIBaseVNLayer* layer : {static_cast<UIBaseVNLayer*>(m_Layers.m_Character.Get()),
                               static_cast<UIBaseVNLayer*>(m_Layers.m_Illust.Get()),
                               static_cast<UIBaseVNLayer*>(m_Layers.m_Script.Get()),
                               static_cast<UIBaseVNLayer*>(m_Layers.m_Chatting.Get())}) {
    if (layer) layer->Hide();
  }
}

void VNScriptInterpreter::DisposeInterpreter() {
  DisposeState();
  ++m_RowSerial;
  // Layers are closed before the rows are cleared, since they may still refer to row data.
  for (UIBaseVNLayer* layer : m_Layers.All()) GameManager::Instance()->Pop(layer);
  m_Layers = {};
  m_ListOfStoryData.clear();
  m_SkipRows.clear();
  m_ListOfSelectData.clear();
  m_ListOfInferenceData.clear();
}

}  // namespace Quillmark
