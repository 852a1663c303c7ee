#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/util/Enum.h"
#include "framework/core/SObject.h"
#include "framework/screens/GameManager.h"
#include "story/interpreter/VNLayers.h"
#include "story/interpreter/kAUTO.h"
#include "story/records/VNInferenceData.h"
#include "story/records/VNSelectData.h"
#include "story/records/VNStoryData.h"

namespace Quillmark {

// The story player's engine: holds the rows of the current episode and shows one row at a
// time through the layer chain (background, debug, screen effect and characters,
// illustrations, text, then choice, tap-to-find and reward), advancing on a tap or in auto
// mode, finishing running directions on a tap, entering and leaving the branches of
// choices and skipping ahead by merging rows. VNScriptManager<T> gives it its singleton
// identity; the game's subclass fills the abstract hooks.
//
// Rows are shared with the layers by reference: auto mode writes the duration of endless
// directions into the episode's own rows. Each shown row has a serial number; the end
// callbacks of an older row's stages are ignored, so a direction still running from a row
// that a skip replaced can never advance the new one.
class VNScriptInterpreter : public SObject {
 public:
  QM_CLASS_ENUM_VALUES(kSTATE, int32_t, (None, 0), (Talk, 1), (Select, 2), (SelectTalk, 3))
  QM_CLASS_ENUM_VALUES(kSCRIPT_TYPE, int32_t, (None, 0), (Script, 1), (Chatting, 2))
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (UseAssetBundle, 0), (UseResourcesFolder, 1))

  static constexpr float kLIMITED_DURATION = -1.0f;
  static constexpr float kDEFAULT_DURATION = 1.0f;
  // Horizontal travel, in screen pixels, that turns a press into a drag.
  static constexpr float kDRAG_DISTANCE = 10.0f;

  void SetEpisodeData(std::vector<VNStoryData> rows);
  void SetSelectData(std::vector<VNSelectData> options) { m_ListOfSelectData = std::move(options); }
  const std::vector<VNStoryData>& EpisodeData() const { return m_ListOfStoryData; }

  bool Vibration() const { return m_Vibration; }
  void SetVibration(bool on) { m_Vibration = on; }
  kAUTO Auto() const { return m_Auto; }
  void SetAuto(kAUTO mode);
  kSTATE State() const { return m_State; }
  bool IsPlay() const { return m_State != kSTATE::None; }
  int32_t GetCurrentIndex() const { return m_Index; }
  int32_t SelectType() const { return m_SelectType; }
  kSCRIPT_TYPE ScriptType() const { return m_ScriptType; }
  VNStoryData::kESCAPE EscapeType() const { return m_EscapeType; }
  bool GetIsScriptDirection() const;
  // True while a schedule story plays, whose characters stand lower and smaller.
  virtual bool IsScheduleStoryPlaying() const { return false; }
  const VNLayers& Layers() const { return m_Layers; }

  // The text of the row with that INDEX; empty when there is none.
  std::string GetText(int32_t rowIndex) const;
  virtual std::string GetText(const VNScriptData& data) const;

  // Auto off, index 0, state None, outside any branch.
  void DisposeState();
  // Converted by member name; switches where the layers load their resources from.
  template <engine::NamedEnum E>
  void Notify(E value) {
    if (std::optional<kNOTIFY> notify = engine::EnumConvert<kNOTIFY>(value)) OnNotify(*notify);
  }

  // Starts the episode at row 1; false, and nothing shown, when the episode has no row 1.
  bool Play(kSCRIPT_TYPE mode);
  // Shows the row `nextIndex`; false when an escape row holds the story or no row is there.
  virtual bool MoveToNext(int32_t nextIndex, bool isSkip);
  // Shows the row after the current one.
  bool MoveToNext(bool isSkip);
  // Enters the branch of a taken option: its caption row and the first row of its branch
  // (none when no index can follow the caption).
  virtual bool MoveToSelect(int32_t captionIndex, std::optional<int32_t> firstBranchIndex);
  // The index after `index`; none at the top of the integer range, where no row can follow.
  static std::optional<int32_t> NextIndex(int32_t index);
  // Merges the rows up to the next one that must be seen and shows the merged row.
  virtual void Skip();
  void Hide() override;
  virtual bool IsEnableDirection() const;
  // Finishes the earliest running stage; true when the text stage was reached.
  virtual bool FinishDirection();

  // The episode's end; giveUp when a timed-out choice is abandoned.
  virtual void FinishEpisode(VNStoryData::kESCAPE escape, bool giveUp) = 0;
  virtual void UpdateApplicationFocus(bool active) = 0;

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool hasFocus) override { UpdateApplicationFocus(hasFocus); }

  virtual void PlayBGM(const VNSoundData& sound) = 0;
  virtual void PlayEffect(const VNSoundData& sound) = 0;
  virtual void UpdateToNext() = 0;
  // Merges a passed row into the skip accumulator; false stops a skip at that row.
  virtual bool CheckFollowingData(const VNStoryData& source, VNStoryData& accumulator, bool isSkip);
  // True while taps must not reach the story (an open screen over it, the option bar).
  virtual bool OnTouchIgnore() { return false; }
  virtual bool OnEscape() { return m_EscapeType != VNStoryData::kESCAPE::None; }
  virtual void OnPlay() { m_SelectType = 0; }
  virtual void OnChangedAuto() {}
  // Whether a row's VIB vibrates the phone, asked at the moment of vibrating.
  virtual bool IsVibration() const { return m_Vibration; }
  virtual void UpdateData(VNStoryData& row, bool isSkip);
  virtual void UpdateAfterScript(VNStoryData& row);
  // Hides the layers that every row shows anew.
  virtual void HideUI();

  // Set-up: each opens one layer screen through the screen registry, keeps it, hides it
  // and clears its direction flag.
  template <typename L>
  void OnBackgroundEvent(std::string_view path) {
    OpenLayer<L>(path, m_Layers.m_Background);
  }
  template <typename L>
  void OnCharacterEvent(std::string_view path) {
    OpenLayer<L>(path, m_Layers.m_Character);
  }
  template <typename L>
  void OnScreenEffectEvent(std::string_view path) {
    OpenLayer<L>(path, m_Layers.m_ScreenEffect);
  }
  template <typename L>
  void OnIllustEvent(std::string_view path) {
    OpenLayer<L>(path, m_Layers.m_Illust);
  }
  template <typename L>
  void OnScriptEvent(std::string_view path) {
    OpenLayer<L>(path, m_Layers.m_Script);
  }
  template <typename L>
  void OnChattingEvent(std::string_view path) {
    OpenLayer<L>(path, m_Layers.m_Chatting);
  }
  template <typename L>
  void OnRewardEvent(std::string_view path) {
    OpenLayer<L>(path, m_Layers.m_Reward);
  }
  template <typename L>
  void OnSelectEvent(std::string_view path, std::vector<VNSelectData> options) {
    OpenLayer<L>(path, m_Layers.m_Select);
    m_ListOfSelectData = std::move(options);
  }
  template <typename L>
  void OnInferenceEvent(std::string_view path, std::vector<VNInferenceData> rectangles) {
    OpenLayer<L>(path, m_Layers.m_Inference);
    m_ListOfInferenceData = std::move(rectangles);
  }
  // The debug layer is kept as it opens: neither hidden nor touched otherwise.
  template <typename L>
  void OnDebug(std::string_view path) {
    GameManager::Instance()->Push<L>(path);
    m_Layers.m_Debug = GameManager::Instance()->GetObject<L>();
  }

  // Closes the layers and forgets the episode; the singleton then destroys the object.
  void DisposeInterpreter();
  // Links a layer made elsewhere (tests build their layers in place).
  VNLayers& LayerLinks() { return m_Layers; }

  std::vector<VNInferenceData> m_ListOfInferenceData;

 private:
  template <typename L, typename Base>
  void OpenLayer(std::string_view path, engine::Ref<Base>& link) {
    GameManager::Instance()->Push<L>(path);
    L* layer = GameManager::Instance()->GetObject<L>();
    link = layer;
    if (!layer) return;
    layer->Hide();
    layer->SetEnableDirection(false);
  }

  const VNStoryData* FindRow(int32_t index) const;
  VNStoryData* FindRow(int32_t index);
  int32_t HighestIndex() const;
  void OnNotify(kNOTIFY notify);
  // The first index from `from` on whose row belongs to no branch or that has no row.
  int32_t StepPastBranches(int32_t from) const;
  void LeaveBranch();
  bool SkipAllowed() const;
  // Every layer whose direction runs puts it in its end state before a merged row shows.
  void FinishRunningDirections();
  // Walks the rows after the current one into the accumulator; false when none merged.
  bool MergeFollowingRows(VNStoryData& accumulator);
  bool IsChoiceAwaited() const;

  // The stages of the row chain; each continues only while `serial` is the shown row.
  void RunBackgroundStage(VNStoryData& row, bool isSkip, uint64_t serial);
  void RunDebugStage(VNStoryData& row, bool isSkip, uint64_t serial);
  void RunCharacterStage(VNStoryData& row, bool isSkip, uint64_t serial);
  void RunIllustStage(VNStoryData& row, bool isSkip, uint64_t serial);
  void RunScriptStage(VNStoryData& row, bool isSkip, uint64_t serial);
  void RunChoiceStage(VNStoryData& row);
  // The end callback of a stage: `next` runs when the row is still the one shown.
  UIBaseVNLayer::EndCallback Continue(uint64_t serial, std::function<void()> next);

  void ReadPress();
  void HandleRelease();
  void RunAuto();

  std::vector<VNStoryData> m_ListOfStoryData;
  std::vector<VNSelectData> m_ListOfSelectData;
  VNLayers m_Layers;
  // The merged rows skips showed in this episode; the layers keep references into them.
  std::deque<VNStoryData> m_SkipRows;
  VNStoryData::kESCAPE m_EscapeType = VNStoryData::kESCAPE::None;
  int32_t m_Index = 0;
  kSTATE m_State = kSTATE::None;
  kSTATE m_StateBeforeSelect = kSTATE::None;
  kSCRIPT_TYPE m_ScriptType = kSCRIPT_TYPE::None;
  kAUTO m_Auto = kAUTO::None;
  bool m_IsTouch = false;
  bool m_Vibration = true;
  engine::Vec2 m_PrevTouchPos;
  int32_t m_SelectType = 0;
  uint64_t m_RowSerial = 0;
  // Set once the shown row's choice is on screen; taps may finish directions before that.
  bool m_IsChoiceShown = false;
  // Frame whose input Play discarded, so the tap that started the story is not read again.
  uint64_t m_IgnoredInputFrame = UINT64_MAX;
};

}  // namespace Quillmark
