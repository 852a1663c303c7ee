#include <algorithm>

#include "engine/device/Device.h"
#include "story/interpreter/VNScriptInterpreter.h"

namespace Quillmark {
namespace {

// A row the story must stop on: the player has to act on it.
bool AwaitsPlayer(const VNStoryData& row) {
  return row.SELECT.GROUP_CODE != 0 || row.INFERENCE.GROUP_CODE != 0 || !row.REWARD.IsEmpty();
}

}  // namespace

bool VNScriptInterpreter::CheckFollowingData(const VNStoryData& source, VNStoryData& accumulator,
                                             bool /*isSkip*/) {
  if (!source.SOUND.BGM.empty()) accumulator.SOUND.BGM = source.SOUND.BGM;
  if (!source.SOUND.SFX.empty()) accumulator.SOUND.SFX = source.SOUND.SFX;
  if (!source.BG.IMAGE_NAME.empty()) accumulator.BG = source.BG;
  accumulator.INDEX = source.INDEX;
  accumulator.ILLUST = source.ILLUST;
  accumulator.SCRIPT = source.SCRIPT;
  accumulator.SCREEN_EFFECT = source.SCREEN_EFFECT;
  accumulator.SELECT = source.SELECT;
  accumulator.CHARACTER = source.CHARACTER;
  accumulator.INFERENCE = source.INFERENCE;
  accumulator.REWARD = source.REWARD;
  return true;
}

// The skipped row's end callbacks are stale from here on: finishing its directions must not
// go on down that row's chain.
void VNScriptInterpreter::FinishRunningDirections() {
  ++m_RowSerial;
  for (UIBaseVNLayer* layer : m_Layers.All()) {
    if (layer->EnableDirection()) layer->FinishDirection();
  }
}

bool VNScriptInterpreter::SkipAllowed() const {
  if (m_State == kSTATE::Select || m_Index >= HighestIndex()) return false;
  const VNStoryData* current = FindRow(m_Index);
  return current && current->ESCAPE == VNStoryData::kESCAPE::None &&
         current->INFERENCE.GROUP_CODE == 0 && current->REWARD.IsEmpty();
}

// Inside a branch only the rows of that branch and the common rows after it are merged;
// rows of options not taken are passed over whole, so none of their lines reach the
// accumulator. The first common row leaves the branch.
bool VNScriptInterpreter::MergeFollowingRows(VNStoryData& accumulator) {
  const int32_t branch = FindRow(m_Index)->SCRIPT.SELECT_TYPE;
  bool merged = false;
  for (std::optional<int32_t> next = NextIndex(m_Index); next; next = NextIndex(m_Index)) {
    m_Index = *next;
    const VNStoryData* row = FindRow(m_Index);
    if (!row) break;
    if (m_State == kSTATE::SelectTalk) {
      const int32_t rowBranch = row->SCRIPT.SELECT_TYPE;
      if (rowBranch != 0 && rowBranch != branch) continue;
      if (rowBranch == 0) LeaveBranch();
    }
    m_EscapeType = row->ESCAPE;
    merged = true;
    const bool goOn = CheckFollowingData(*row, accumulator, true);
    if (!goOn || m_EscapeType != VNStoryData::kESCAPE::None || AwaitsPlayer(*row)) break;
  }
  return merged;
}

void VNScriptInterpreter::Skip() {
  if (!SkipAllowed()) return;
  const int32_t startIndex = m_Index;
  const kSTATE startState = m_State;
  const int32_t startSelectType = m_SelectType;
  m_EscapeType = VNStoryData::kESCAPE::None;
  VNStoryData accumulator = VNStoryData::FromJson(engine::Json::object());
  if (!MergeFollowingRows(accumulator)) {
    // Only rows of options not taken were left: there is nothing to show.
    m_Index = startIndex;
    m_State = startState;
    m_SelectType = startSelectType;
    return;
  }
  m_Index = std::min(m_Index, HighestIndex());
  FinishRunningDirections();
  VNStoryData& shown = m_SkipRows.emplace_back(std::move(accumulator));
  PlayEffect(shown.SOUND);
  if (shown.VIB != 0 && IsVibration()) engine::Device::Vibrate();
  UpdateData(shown, true);
}

}  // namespace Quillmark
