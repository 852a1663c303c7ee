#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/StorySeqTableData.h"
#include "data/user/ConfigData.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "story/interpreter/VNScriptManager.h"
#include "story/manager/StoryNotice.h"

// The game's story player: plays the episode of a story-sequence row with its music, the
// option bar and the tap filter, and when the episode ends reports it to the server and
// routes the game on by the story's type. Screens above the story floor are reached by
// type name through the registry, or by a StoryNotice when they must be opened.
class StoryManager : public Quillmark::VNScriptManager<StoryManager> {
 public:
  // Messages sent by member name to screens this floor cannot name.
  QM_CLASS_ENUM(kSCREEN_MESSAGE, int32_t, HideUI, UpdateSchedule, UpdateEndSchedule)

  static inline engine::Event<StoryNotice&> OnStoryNotice;

  std::string kSCRIPT_DIRECTORY = "Scripts/{0}";
  float kSTOP_BGM_DELAY = 2.0f;

  // Reads the select list and opens the story layers and the option bar, all hidden.
  void Initialization(bool isUseBundle);
  // Plays the story-sequence row `index`; isStoryOption shows the option bar, isCheat
  // marks a test play from the developer story selector.
  void PlayStory(int32_t index, bool isStoryOption, bool isCheat);
  // The fade that closes an episode: EndStory, then disposeCallback, then the lobby.
  void ShowFinishFade(bool isMoveToLobby, std::function<void()> disposeCallback);
  // Resets and hides the story player.
  void EndStory();
  // Shows the lobby and asks for a review when due.
  void MoveToLobby();
  std::vector<VNSelectData> GetGroupCodeSelectDataList(int32_t groupCode) const;
  const StorySeqTableData& GetCurrentStorySeqData() const { return m_Story; }
  bool IsCheat() const { return m_IsCheat; }
  bool IsStopBGM() const { return m_CoroutineOfStopBGM != 0; }
  bool IsScheduleStoryPlaying() const override;

  void Skip() override;
  void DisposeObject() override;
  void FinishEpisode(VNStoryData::kESCAPE escape, bool giveUp) override;
  void UpdateApplicationFocus(bool) override {}
  std::string GetText(const VNScriptData& data) const override;
  using VNScriptInterpreter::GetText;

 protected:
  void PlayBGM(const VNSoundData& sound) override;
  void PlayEffect(const VNSoundData& sound) override;
  void UpdateToNext() override {}
  bool CheckFollowingData(const VNStoryData& source, VNStoryData& accumulator,
                          bool isSkip) override;
  bool OnTouchIgnore() override;
  void OnChangedAuto() override;
  bool IsVibration() const override;

 private:
  // Raises the notice; when no screen takes it, its follow-up runs now.
  static void Raise(StoryNotice notice);
  static void Raise(kSTORY_NOTICE notice, std::function<void()> followUp = {}) {
    Raise(StoryNotice(notice, std::move(followUp)));
  }
  static void HideScreen(std::string_view typeName);
  static void ShowScreen(std::string_view typeName);
  static void CloseScreen(std::string_view typeName);
  static void NotifyScreen(std::string_view typeName, kSCREEN_MESSAGE message);

  void OpenLayers(bool isUseBundle);
  void PlayCheat();
  void ShowOptionAndTextMode(bool isStoryOption);
  bool LoadEpisode();
  // A row that cannot be played gives the screens back (logged as a content error).
  void RestoreAfterLoadFailure();
  // Routes a successful end; isPassedOver when a seen story was not shown.
  void FinishSuccess(bool isPassedOver);
  void FinishEndSchedule();
  void FinishSearch();
  void OpenNextTargetStory();
  void AskForReview();
  void OpenStoreAddress();

  engine::Task StopBGM();
  void FinishBGM();
  void CancelStopBGM();

  std::vector<VNSelectData> m_ListOfSelect;
  StorySeqTableData m_Story;
  ConfigData m_ConfigData;
  engine::TaskId m_CoroutineOfStopBGM = 0;
  bool m_IsCheat = false;
};
