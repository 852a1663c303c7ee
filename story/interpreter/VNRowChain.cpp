/*
 * Shows one story row by running its stages in a fixed order. UpdateData starts the chain under a
 * new serial, and each stage up to the text wraps its successor in Continue, which drops the call
 * once the serial has moved on. A stage whose layer is missing calls its successor directly. The
 * callbacks hold the row by reference, so the row must stay at its address until its chain ends or
 * the serial changes.
 */
#include <algorithm>

#include "engine/device/Device.h"
#include "framework/core/BindToOwner.h"
#include "story/interpreter/VNScriptInterpreter.h"

// The row dispatch chain: each stage hands the row's part to its layer and goes on from
// the layer's end callback, which may come at once or from a later frame.

namespace Quillmark {
namespace {

// In auto mode an endless direction lasts the default duration instead.
void LimitEndlessDuration(float& duration, kAUTO autoMode) {
  // A duration of -1 becomes 1, while 0 or 2.5 stays as it is. The caller's value is overwritten,
  // so turning auto mode off later does not make the direction endless again.
  if (autoMode != kAUTO::None && duration == VNScriptInterpreter::kLIMITED_DURATION) {
    duration = VNScriptInterpreter::kDEFAULT_DURATION;
  }
}

}  // namespace

UIBaseVNLayer::EndCallback VNScriptInterpreter::Continue(uint64_t serial,
                                                         std::function<void()> next) {
  return Quillmark::BindToOwner(*this, [this, serial, next = std::move(next)] {
    // If row 4's chain has serial 9 and a new row raises it to 10, a late callback from row 4
    // compares 9 with 10 and does nothing.
    if (m_RowSerial == serial) next();
  });
}

void VNScriptInterpreter::UpdateData(VNStoryData& row, bool isSkip) {
  // Raised before anything else, so a callback fired by the calls below already counts as
  // belonging to an old row.
  const uint64_t serial = ++m_RowSerial;
  m_IsChoiceShown = false;
  UpdateToNext();
  PlayBGM(row.SOUND);
  // A skip leaves out the sound effect and vibration but still passes the music on, so the music
  // fits the row reached.
  if (!isSkip) {
    PlayEffect(row.SOUND);
    if (row.VIB != 0 && IsVibration()) engine::Device::Vibrate();
  }
  HideUI();
  // The state changes here, before the options open at the end of the chain. The earlier state is
  // saved only when it is not Select already; otherwise RunChoiceStage would restore Select
  // itself.
  if (row.SELECT.GROUP_CODE != 0 && m_State != kSTATE::Select) {
    m_StateBeforeSelect = m_State;
    m_State = kSTATE::Select;
  }
  RunBackgroundStage(row, isSkip, serial);
}

void VNScriptInterpreter::RunBackgroundStage(VNStoryData& row, bool isSkip, uint64_t serial) {
  auto next =
      Continue(serial, [this, &row, isSkip, serial] { RunDebugStage(row, isSkip, serial); });
  UIBaseBackground* background = m_Layers.m_Background.Get();
  if (!background) return next();
  LimitEndlessDuration(row.BG.DURATION, m_Auto);
  background->UpdateUI(row.BG, std::move(next));
}

void VNScriptInterpreter::RunDebugStage(VNStoryData& row, bool isSkip, uint64_t serial) {
  auto next =
      Continue(serial, [this, &row, isSkip, serial] { RunCharacterStage(row, isSkip, serial); });
  UIBaseVNDebug* debug = m_Layers.m_Debug.Get();
  if (!debug) return next();
  debug->UpdateUI(row, HighestIndex(), std::move(next));
}

void VNScriptInterpreter::RunCharacterStage(VNStoryData& row, bool isSkip, uint64_t serial) {
  // The screen effect gets no end callback, so the characters start without waiting for it.
  if (UIBaseScreenEffect* screen = m_Layers.m_ScreenEffect.Get()) {
    LimitEndlessDuration(row.SCREEN_EFFECT.DURATION, m_Auto);
    screen->UpdateUI(row.SCREEN_EFFECT);
  }
  auto next =
      Continue(serial, [this, &row, isSkip, serial] { RunIllustStage(row, isSkip, serial); });
  UIBaseCharacter* character = m_Layers.m_Character.Get();
  if (!character) return next();
  character->UpdateUI(row.CHARACTER, row.SCRIPT.NAME_CODE, std::move(next));
}

void VNScriptInterpreter::RunIllustStage(VNStoryData& row, bool isSkip, uint64_t serial) {
  auto next =
      Continue(serial, [this, &row, isSkip, serial] { RunScriptStage(row, isSkip, serial); });
  UIBaseIllust* illust = m_Layers.m_Illust.Get();
  if (!illust) return next();
  // Durations are limited before the call because the layer reads them from these same records.
  for (VNIllustData& data : row.ILLUST) LimitEndlessDuration(data.DURATION, m_Auto);
  illust->UpdateUI(row.ILLUST, std::move(next));
}

void VNScriptInterpreter::RunScriptStage(VNStoryData& row, bool isSkip, uint64_t serial) {
  auto next = Continue(serial, [this, &row] { UpdateAfterScript(row); });
  switch (m_ScriptType) {
    case kSCRIPT_TYPE::Chatting:
      if (UIBaseChatting* chatting = m_Layers.m_Chatting.Get()) {
        return chatting->UpdateUI(row.SCRIPT, std::move(next));
      }
      return next();
    case kSCRIPT_TYPE::Script:
      if (UIBaseScript* script = m_Layers.m_Script.Get()) {
        return script->UpdateUI(row.SCRIPT, isSkip, std::move(next));
      }
      return next();
    // Without a script type the chain ends here, and UpdateAfterScript is not called.
    case kSCRIPT_TYPE::None:
      return;
  }
}

void VNScriptInterpreter::UpdateAfterScript(VNStoryData& row) {
  RunChoiceStage(row);
  if (UIBaseInference* inference = m_Layers.m_Inference.Get();
      inference && row.INFERENCE.GROUP_CODE != 0 && !m_ListOfInferenceData.empty()) {
    std::vector<VNInferenceData> rectangles;
    std::copy_if(
        m_ListOfInferenceData.begin(), m_ListOfInferenceData.end(), std::back_inserter(rectangles),
        [&row](const VNInferenceData& r) { return r.GROUP_CODE == row.INFERENCE.GROUP_CODE; });
    inference->UpdateUI(row.INFERENCE.IMAGE_NAME, std::move(rectangles));
  }
  if (UIBaseReward* reward = m_Layers.m_Reward.Get(); reward && !row.REWARD.IsEmpty()) {
    reward->UpdateUI(row.REWARD);
  }
}

// A choice that cannot open (no layer, no options for its group) is passed over, so the
// story goes on from the row instead of waiting for an option that never shows.
void VNScriptInterpreter::RunChoiceStage(VNStoryData& row) {
  if (row.SELECT.GROUP_CODE == 0) return;
  std::vector<VNSelectData> options;
  std::copy_if(
      m_ListOfSelectData.begin(), m_ListOfSelectData.end(), std::back_inserter(options),
      [&row](const VNSelectData& option) { return option.GROUP_CODE == row.SELECT.GROUP_CODE; });
  UIBaseSelect* select = m_Layers.m_Select.Get();
  if (!select || options.empty()) {
    // Undoes the switch made in UpdateData, for example from Select back to Talk.
    if (m_State == kSTATE::Select) m_State = m_StateBeforeSelect;
    return;
  }
  // Set before the call, so code that runs inside UpdateUI already sees the choice as shown.
  m_IsChoiceShown = true;
  select->UpdateUI(std::move(options), row.SELECT.TIME_LIMIT);
}

}  // namespace Quillmark
