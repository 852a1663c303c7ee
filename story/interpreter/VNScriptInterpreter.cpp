#include "story/interpreter/VNScriptInterpreter.h"

#include <algorithm>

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

const VNStoryData* VNScriptInterpreter::FindRow(int32_t index) const {
  auto it = std::find_if(m_ListOfStoryData.begin(), m_ListOfStoryData.end(),
                         [index](const VNStoryData& row) { return row.INDEX == index; });
  return it == m_ListOfStoryData.end() ? nullptr : &*it;
}

VNStoryData* VNScriptInterpreter::FindRow(int32_t index) {
  return const_cast<VNStoryData*>(std::as_const(*this).FindRow(index));
}

int32_t VNScriptInterpreter::HighestIndex() const {
  int32_t highest = 0;
  for (const VNStoryData& row : m_ListOfStoryData) highest = std::max(highest, row.INDEX);
  return highest;
}

bool VNScriptInterpreter::Play(kSCRIPT_TYPE mode) {
  if (!FindRow(1)) return false;
  m_IsTouch = false;
  m_IgnoredInputFrame = GetScene().GetTime().FrameCount();
  m_EscapeType = VNStoryData::kESCAPE::None;
  m_Index = 0;
  m_State = kSTATE::Talk;
  m_ScriptType = mode;
  MoveToNext(1, false);
  OnPlay();
  return true;
}

std::optional<int32_t> VNScriptInterpreter::FirstCommonRow(int32_t from) const {
  for (int32_t index = from;; ++index) {
    const VNStoryData* row = FindRow(index);
    if (!row) return std::nullopt;
    if (row->SCRIPT.SELECT_TYPE == 0) return index;
  }
}

void VNScriptInterpreter::LeaveBranch() {
  m_SelectType = 0;
  m_State = kSTATE::Talk;
}

bool VNScriptInterpreter::MoveToNext(int32_t nextIndex, bool isSkip) {
  if (OnEscape()) return false;
  const int32_t previousIndex = m_Index;
  m_Index = nextIndex;
  if (!FindRow(m_Index)) return false;
  if (m_State == kSTATE::SelectTalk) {
    const VNStoryData* previous = FindRow(previousIndex);
    const int32_t entering = FindRow(m_Index)->SCRIPT.SELECT_TYPE;
    m_SelectType = previous ? previous->SCRIPT.SELECT_TYPE : 0;
    if (m_SelectType == 0) {
      m_SelectType = entering;
    } else if (m_SelectType != entering) {
      std::optional<int32_t> common = FirstCommonRow(m_Index);
      if (!common) return false;
      m_Index = *common;
      LeaveBranch();
    }
  }
  VNStoryData& row = *FindRow(m_Index);
  m_EscapeType = row.ESCAPE;
  UpdateData(row, isSkip);
  return true;
}

bool VNScriptInterpreter::MoveToSelect(int32_t captionIndex, int32_t firstBranchIndex) {
  m_State = kSTATE::SelectTalk;
  const VNStoryData* caption = FindRow(captionIndex);
  const VNStoryData* first = FindRow(firstBranchIndex);
  if (!caption || !first) return false;
  int32_t branchIndex = firstBranchIndex;
  const int32_t captionType = caption->SCRIPT.SELECT_TYPE;
  if (captionType != 0 && captionType != first->SCRIPT.SELECT_TYPE) {
    // The option's branch is empty: go on at the common rows after every branch.
    std::optional<int32_t> common = FirstCommonRow(branchIndex);
    if (!common) return false;
    branchIndex = *common;
    LeaveBranch();
  }
  return MoveToNext(branchIndex, false);
}

void VNScriptInterpreter::Hide() {
  for (UIBaseVNLayer* layer : m_Layers.All()) layer->Hide();
}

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
  for (UIBaseVNLayer* layer : m_Layers.All()) GameManager::Instance()->Pop(layer);
  m_Layers = {};
  m_ListOfStoryData.clear();
  m_SkipRows.clear();
  m_ListOfSelectData.clear();
  m_ListOfInferenceData.clear();
}

}  // namespace Quillmark
