/*
 * Plays the game's stories on the shared interpreter and manages the screens around them.
 * Initialization comes first, because it loads the choice list and opens the layers that playing
 * relies on. PlayStory then keeps the chosen row in m_Story, loads its episode and starts the
 * interpreter, which calls back into the overrides here for merging skipped rows and blocking
 * taps. EndStory clears the playing state and hides the layers again. Other screens are reached by
 * type name or through story notices.
 */
#include "story/manager/StoryManager.h"

#include <algorithm>

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/BundleText.h"
#include "data/tables/TableManager.h"
#include "framework/core/kTAG.h"
#include "framework/resources/ResourceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/util/SDebug.h"
#include "framework/util/UtilManager.h"
#include "story/background/UIBackground.h"
#include "story/backlog/UIStoryLog.h"
#include "story/character/UICharacter.h"
#include "story/choice/UISelect.h"
#include "story/debug/UIDebug.h"
#include "story/effect/UIScreenEffect.h"
#include "story/illust/UIIllust.h"
#include "story/option/UIStoryOption.h"
#include "story/records/StoryScriptFile.h"
#include "story/talk/UIScript.h"
#include "ui/UICamera.h"

using Quillmark::GameManager;

namespace {

constexpr const char* kPREFAB_UI_VN_SELECT = "Prefabs/UI/VisualNovel/UISelect";
constexpr const char* kPREFAB_UI_VN_SCRIPT = "Prefabs/UI/VisualNovel/UIScript";
constexpr const char* kPREFAB_UI_STORY_DEBUG = "Prefabs/UI/VisualNovel/UIDebug";
constexpr const char* kPREFAB_UI_STORY_OPTION = "Prefabs/UI/VisualNovel/UIStoryOption";

// Screens over which a tap must not reach the story.
constexpr const char* kTOUCH_BLOCKING_SCREENS[] = {"UINetworkProgress",
                                                   "UIStoryLog",
                                                   "UIShop",
                                                   "UIStore",
                                                   "UIConfig",
                                                   "UIFade",
                                                   "UIScheduleActiveResult",
                                                   "UIScheduleActiveRetry",
                                                   "UIScheduleSearchRewardPopup",
                                                   "UIScheduleSearchFailPopup"};

// The game's illustration direction Appear3Step, which a skip must not pass over.
constexpr int32_t kILLUST_APPEAR_3_STEP = 19;

bool IsScheduleStory(StorySeqTableData::kTYPE type) {
  return type == StorySeqTableData::kTYPE::StartSchedule ||
         type == StorySeqTableData::kTYPE::EndSchedule;
}

}  // namespace

void StoryManager::Initialization(bool isUseBundle) {
  const std::string path = "Scripts/SELECT";
  std::optional<std::string> text =
      isUseBundle ? BundleText::Read("Scripts", path, ".json")
                  : Quillmark::ResourceManager::Instance()->LoadResourceJson(path);
  // A choice file that cannot be read is parsed as empty text. The list has to be filled before
  // OpenLayers, which hands it to the choice layer.
  m_ListOfSelect = ParseSelectList(text.value_or(""));
  OpenLayers(isUseBundle);
  m_ConfigData = DataManager::Instance()->ConfigData();
  SetVibration(m_ConfigData.VIBRATION);
  // The layers open with the manager but stay hidden until a row has something to show on them.
  for (Quillmark::UIBaseVNLayer* layer : Layers().All()) layer->Hide();
  GameManager::Instance()->Push<UIStoryOption>(kPREFAB_UI_STORY_OPTION);
}

void StoryManager::OpenLayers(bool /*isUseBundle*/) {
  OnSelectEvent<UISelect>(kPREFAB_UI_VN_SELECT, m_ListOfSelect);
  OnBackgroundEvent<UIBackground>(Constants::kPREFAB_UI_VN_BG);
  OnCharacterEvent<UICharacter>(Constants::kPREFAB_UI_VN_CHARACTER);
  OnIllustEvent<UIIllust>(Constants::kPREFAB_UI_VN_ILLUST);
  OnScreenEffectEvent<UIScreenEffect>(Constants::kPREFAB_UI_VN_SCREEN_EFFECT);
  OnScriptEvent<UIScript>(kPREFAB_UI_VN_SCRIPT);
  OnDebug<UIDebug>(kPREFAB_UI_STORY_DEBUG);
}

void StoryManager::PlayStory(int32_t index, bool isStoryOption, bool isCheat) {
  const StorySeqTableData* story = TableManager::Instance()->GetStorySeqData(index);
  if (!story) {
    Quillmark::SDebug::LogError("story-sequence row " + std::to_string(index) + " is missing");
    return;
  }
  // Kept as a copy, since the later steps and the schedule checks read it after this call has
  // returned.
  m_Story = *story;
  m_IsCheat = isCheat;
  HideScreen("UIBottomBar");
  HideScreen("UILobby");
  // A cheat run leaves before the schedule screen and the check for stories the user already has,
  // so such a story still plays.
  if (isCheat) return PlayCheat();
  if (IsScheduleStory(m_Story.TYPE)) {
    // The notice goes first: NotifyScreen does nothing while the schedule screen does not exist.
    Raise(kSTORY_NOTICE::OpenScheduleActive);
    NotifyScreen("UIScheduleActive", kSCREEN_MESSAGE::HideUI);
  }
  // A story without CONTINUITY that the user already has is not played again but finishes as a
  // success at once. With CONTINUITY set it plays every time.
  if (!m_Story.CONTINUITY && DataManager::Instance()->GetUserIsStory(m_Story.INDEX)) {
    return FinishSuccess(true);
  }
  if (!LoadEpisode()) return RestoreAfterLoadFailure();
  ShowOptionAndTextMode(isStoryOption);
  // The option screen may already be showing when this fails; the restore hides it through
  // EndStory.
  if (!Play(kSCRIPT_TYPE::Script)) return RestoreAfterLoadFailure();
  if (m_Story.TYPE == StorySeqTableData::kTYPE::DeathEnding &&
      DataManager::Instance()->UserData().SCHEDULE_ACTIVE.IS_ACTIVE_RETRY) {
    Raise(kSTORY_NOTICE::OpenScheduleActiveRetry);
    // Skipping has to follow Play, because it merges the rows after the current one and needs that
    // row to be set.
    Skip();
  }
}

void StoryManager::PlayCheat() {
  if (!LoadEpisode()) return;
  GameManager::Instance()->Show<UIStoryOption>();
  GameManager::Instance()->Notify<UIScript>(UIScript::kNOTIFY::EnableDefaultDelay);
  Raise(kSTORY_NOTICE::OpenCheatOption);
  Play(kSCRIPT_TYPE::Script);
}

bool StoryManager::LoadEpisode() {
  std::optional<std::vector<VNStoryData>> rows =
      TableManager::Instance()->GetStoryDataList(m_Story.INDEX);
  // A missing episode and one without rows are the same failure, so Play is not reached with
  // nothing to show.
  if (!rows || rows->empty()) return false;
  // The debug layer gets the rows before the next line moves them away.
  if (auto* debug = dynamic_cast<UIDebug*>(Layers().m_Debug.Get())) debug->SetStoryData(*rows);
  SetEpisodeData(std::move(*rows));
  return true;
}

void StoryManager::RestoreAfterLoadFailure() {
  Quillmark::SDebug::LogError("story '" + m_Story.STORY_NAME + "' (row " +
                              std::to_string(m_Story.INDEX) + ") has no playable rows");
  // The story is taken down before the screens that PlayStory hid come back. The schedule screen
  // is closed only for the story types that asked for it.
  EndStory();
  if (IsScheduleStory(m_Story.TYPE)) CloseScreen("UIScheduleActive");
  ShowScreen("UIBottomBar");
  ShowScreen("UILobby");
}

void StoryManager::ShowOptionAndTextMode(bool isStoryOption) {
  GameManager* screens = GameManager::Instance();
  if (isStoryOption) {
    screens->Show<UIStoryOption>();
  } else if (m_Story.TYPE != StorySeqTableData::kTYPE::Prologue) {
    // Without the option screen, every type but the prologue keeps the default text delay and the
    // current auto mode.
    screens->Notify<UIScript>(UIScript::kNOTIFY::EnableDefaultDelay);
  } else {
    // The prologue advances by itself with its own text delay, and the top bar is hidden as well.
    SetAuto(Quillmark::kAUTO::Fast);
    screens->Notify<UIScript>(UIScript::kNOTIFY::EnablePrologueDelay);
    HideScreen("UITopBar");
  }
}

void StoryManager::EndStory() {
  DisposeState();
  for (Quillmark::UIBaseVNLayer* layer : Layers().All()) layer->Hide();
  GameManager* screens = GameManager::Instance();
  screens->Notify<UIStoryLog>(UIStoryLog::kNOTIFY::DisposeObject);
  screens->Hide<UIStoryOption>();
  FinishBGM();
  Quillmark::SoundManager::Instance()->StopEffect();
  // Cleared so that the cheat mark does not outlast its story.
  m_IsCheat = false;
}

void StoryManager::Skip() {
  // Stopped before the confirm sound starts, so the click is not cut off. The base skip may then
  // play the sound effect of the merged rows on top.
  Quillmark::SoundManager::Instance()->StopEffect();
  Quillmark::SoundManager::Instance()->PlayEffect(kBUNDLE::Sounds, kSOUND::BUTTON_CONFIRM, 1);
  VNScriptInterpreter::Skip();
}

void StoryManager::DisposeObject() {
  // Popped while the manager still exists; the base call then closes the layers and destroys this
  // object.
  GameManager::Instance()->Pop<UIStoryOption>();
  VNScriptManager<StoryManager>::DisposeObject();
}

std::vector<VNSelectData> StoryManager::GetGroupCodeSelectDataList(int32_t groupCode) const {
  // Options keep their order in the choice list, and a group code that no option has gives an
  // empty list.
  std::vector<VNSelectData> options;
  std::copy_if(m_ListOfSelect.begin(), m_ListOfSelect.end(), std::back_inserter(options),
               [groupCode](const VNSelectData& option) { return option.GROUP_CODE == groupCode; });
  return options;
}

std::string StoryManager::GetText(const VNScriptData& data) const {
  return data.GetText(Quillmark::LocalizationSettings::Instance().GetCurrentLanguage());
}

bool StoryManager::IsVibration() const {
  // Asked from the data manager on each call, not from the copy taken in Initialization, so a
  // setting changed during a story counts from the next check.
  return DataManager::Instance()->ConfigData().VIBRATION;
}

bool StoryManager::CheckFollowingData(const VNStoryData& source, VNStoryData& accumulator,
                                      bool isSkip) {
  // Music, sound effect and background keep the last value that was given: rows with BGM "a", none
  // and "b" end with "b". The fields below are replaced even by empty ones, so an illustration
  // from an earlier skipped row does not linger.
  if (!source.SOUND.BGM.empty()) accumulator.SOUND.BGM = source.SOUND.BGM;
  if (!source.SOUND.SFX.empty()) accumulator.SOUND.SFX = source.SOUND.SFX;
  if (!source.BG.IMAGE_NAME.empty()) accumulator.BG = source.BG;
  accumulator.ILLUST = source.ILLUST;
  accumulator.SCRIPT = source.SCRIPT;
  accumulator.SCREEN_EFFECT = source.SCREEN_EFFECT;
  accumulator.SELECT = source.SELECT;
  accumulator.CHARACTER = source.CHARACTER;
  accumulator.INDEX = source.INDEX;
  accumulator.VIB = source.VIB;
  // Skipped rows are logged here one by one, because only the merged result reaches the layers.
  if (UIStoryLog* log = GameManager::Instance()->GetObject<UIStoryLog>())
    log->UpdateUI(source.SCRIPT);
  if (!isSkip) return true;
  // False ends the skip on this row. A video or the three-step appearance is therefore shown
  // instead of being merged into a later row.
  return std::none_of(accumulator.ILLUST.begin(), accumulator.ILLUST.end(),
                      [](const VNIllustData& illust) {
                        return illust.TYPE == VNIllustData::kTYPE::Video ||
                               static_cast<int32_t>(illust.EFFECT) == kILLUST_APPEAR_3_STEP;
                      });
}

bool StoryManager::OnTouchIgnore() {
  // In auto mode this answer also decides whether RunAuto may advance, so the screens and popups
  // below do not hold an automatic story.
  if (Auto() != Quillmark::kAUTO::None) return false;
  for (const char* name : kTOUCH_BLOCKING_SCREENS) {
    if (GameManager::Instance()->IsActive(name)) return true;
  }
  if (GameManager::Instance()->IsActivePopup()) return true;
  Quillmark::UtilManager* util = Quillmark::UtilManager::Instance();
  auto* camera = util->FindObject<ui::UICamera>(kTAG::MainCamera);
  engine::GameObject* touched = util->GetTouchObject(camera);
  // A tap on an object with the story option tag belongs to that control and must not also advance
  // the text; touching no object at all leaves the tap to the story.
  return touched && touched->CompareTag(std::string(engine::EnumName(kTAG::StoryOption)));
}

bool StoryManager::IsScheduleStoryPlaying() const {
  // INDEX 0 counts as no story, and the schedule screen must be active as well as the story being
  // of a schedule type.
  return m_Story.INDEX != 0 && GameManager::Instance()->IsActive("UIScheduleActive") &&
         IsScheduleStory(m_Story.TYPE);
}

void StoryManager::OnChangedAuto() {
  // The text layer adjusts its delay after typing and the option screen its auto display, so both
  // have to hear of each change.
  GameManager::Instance()->Notify<UIScript>(UIScript::kNOTIFY::ChangeEndTypingDelay);
  GameManager::Instance()->Notify<UIStoryOption>(UIStoryOption::kNOTIFY::ChangeAuto);
}

void StoryManager::Raise(StoryNotice notice) {
  OnStoryNotice.Raise(notice);
  // A listener that marks the notice as taken during the raise replaces the follow-up; otherwise
  // it runs here, before the caller's next step.
  if (!notice.taken && notice.followUp) notice.followUp();
}

void StoryManager::HideScreen(std::string_view typeName) {
  // A screen that is not found is passed over, so callers need not know which ones are open; the
  // three helpers below do the same.
  if (auto* layer = GameManager::Instance()->GetLayer(std::string(typeName))) layer->Hide();
}

void StoryManager::ShowScreen(std::string_view typeName) {
  if (auto* layer = GameManager::Instance()->GetLayer(std::string(typeName))) layer->Show();
}

void StoryManager::CloseScreen(std::string_view typeName) {
  if (auto* layer = GameManager::Instance()->GetLayer(std::string(typeName))) {
    GameManager::Instance()->Pop(layer);
  }
}

void StoryManager::NotifyScreen(std::string_view typeName, kSCREEN_MESSAGE message) {
  if (auto* layer = GameManager::Instance()->GetLayer(std::string(typeName))) {
    layer->Notify(message);
  }
}
