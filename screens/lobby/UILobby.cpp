/*
 * Runs the game's home screen: the day, the survivor, the reward badges, the advert countdown and
 * the buttons that lead to other screens. Initialization builds it once and opens three
 * connections, which DisposeObject closes. After that UpdateUI is the common refresh, reached
 * through Notify or by Show when a hidden lobby returns. Update feeds whole seconds into
 * m_AdCountdown, and UpdateAd recomputes the wait from the user's data. Hide stops the countdown,
 * so coming back depends on the UpdateAd call inside UpdateUI.
 */
#include "screens/lobby/UILobby.h"
#include "screens/gallery/UIGallery.h"
#include "screens/perform/UIPerform.h"

#include "app/Constants.h"
#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "data/tables/TableManager.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "framework/core/BindToOwner.h"
#include "framework/pool/PoolManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextManager.h"
#include "framework/util/UtilManager.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketBuilder.h"
#include "net/packets/PacketToast.h"
#ifdef QM_DEVELOPER_TOOLS
#include "screens/cheat/UICheat.h"
#endif
#include "screens/common/StoryFade.h"
#include "screens/common/TapjoyOfferwall.h"
#include "screens/common/UIAssetDirection.h"
#include "screens/common/UIBottomBar.h"
#include "screens/common/UIInputName.h"
#include "screens/common/UINotice.h"
#include "screens/common/UITopBar.h"
#include "screens/lobby/LobbyRoutes.h"
#include "screens/schedule/RewardedAdvert.h"
#include "screens/schedule/ScheduleManager.h"
#include "screens/schedule/UISchedule.h"
#include "screens/state/UIStatWarningPopup.h"
#include "screens/store/StoreOpener.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/analytics/AppEventManager.h"
#include "story/character/CharacterSlotPool.h"
#include "story/character/UICharacterSlot.h"
#include "story/manager/StoryManager.h"
#include "ui/UILabel.h"
#include "ui/UITexture.h"

using namespace Quillmark;

namespace {

constexpr const char* kBACKGROUND_PICTURE = "Textures/Lobby/Background";
constexpr int32_t kSURVIVOR_DEPTH = 2;
constexpr int32_t kTEXT_REWARDED = 1553;

std::string BundleText(int32_t code) {
  return TextManager::Instance()->GetBundleText(code);
}

}  // namespace

void UILobby::VisitFields(engine::FieldVisitor& visitor) {
  SLayer::VisitFields(visitor);
  visitor.Field("m_RootOfDate", m_RootOfDate);
  visitor.Field("m_LabelOfDate", m_LabelOfDate);
  visitor.Field("m_RootOfEnding", m_RootOfEnding);
  visitor.Field("m_LabelOfSchedule", m_LabelOfSchedule);
  visitor.Field("m_RootOfNewGallery", m_RootOfNewGallery);
  visitor.Field("m_RootOfNewPerform", m_RootOfNewPerform);
  visitor.Field("m_TextureOfBG", m_TextureOfBG);
  visitor.Field("m_TransOfCharacter", m_TransOfCharacter);
  visitor.Field("m_LabelOfAdTime", m_LabelOfAdTime);
  visitor.Field("m_LabelOfAdReward", m_LabelOfAdReward);
  visitor.Field("m_RootOfCheat", m_RootOfCheat);
}

bool UILobby::InvokeMethod(const std::string& method, const engine::MethodArgument&) {
  // Built on the first call only. A new button needs its name and handler here, or InvokeMethod
  // returns false for it.
  static const std::pair<const char*, void (UILobby::*)()> kHandlers[] = {
      {"OnTouchSchedule", &UILobby::OnTouchSchedule}, {"OnTouchGallery", &UILobby::OnTouchGallery},
      {"OnTouchPerform", &UILobby::OnTouchPerform},   {"OnTouchAd", &UILobby::OnTouchAd},
      {"OnTouchFree", &UILobby::OnTouchFree},         {"OnTouchCheat", &UILobby::OnTouchCheat}};
  for (const auto& [name, handler] : kHandlers) {
    if (method != name) continue;
    (this->*handler)();
    return true;
  }
  return false;
}

void UILobby::Initialization() {
  SLayer::Initialization();
  // Hidden whatever the build; OnTouchCheat has a body only with QM_DEVELOPER_TOOLS.
  if (engine::GameObject* cheat = m_RootOfCheat.Get()) cheat->SetActive(false);
  PoolManager::Instance()->Create<UIAssetDirection>(Constants::kPREFAB_UI_COMMON_ASSET_DIRECTION,
                                                    1);
  SoundManager::Instance()->CheckPlayBGM(kSOUND::LOBBY);
  GameManager::Instance()->Push<UITopBar>(Constants::kPREFAB_UI_COMMON_TOP_BAR);
  GameManager::Instance()->Push<UIBottomBar>(Constants::kPREFAB_UI_COMMON_BOTTOM_BAR);
  UpdateDate();
  UpdateGallery();
  ShowSurvivor();
  UpdatePerform();
  // A new player names the survivor first; the lobby tutorial follows the name popup.
  if (DataManager::Instance()->UserData().NAME.empty()) {
    GameManager::Instance()->Push<UIInputName>(Constants::kPREFAB_UI_COMMON_INPUT_NAME,
                                               BindToOwner(*this, [this] { PlayLobbyTutorial(); }));
  } else {
    PlayLobbyTutorial();
  }
  SetLabel(m_LabelOfAdReward, std::to_string(TableManager::Instance()->GetValueData(
                                  Constants::kVALUE_LOBBY_AD_REWARD_QTY)));
  UpdateAd();
  // The lobby lives from sign-in to the run clear: the price checks reach the store and the
  // story manager's closing fade opens from any screen while it does.
  m_StoreConnection = FollowStoreRequests();
  m_StoryFadeConnection = FollowStoryFade();
  // Time spent in the background may not have passed through Update, so regaining focus recomputes
  // the wait instead of going on from the old count.
  m_FocusConnection =
      GameManager::OnApplicationFocusEvent.Subscribe(BindToOwner(*this, [this](bool hasFocus) {
        if (hasFocus) UpdateAd();
      }));
}

// The room, and the survivor in the worn costume with the face her stats give her.
void UILobby::ShowSurvivor() {
  if (ui::UITexture* background = m_TextureOfBG.Get()) {
    background->SetMainTexture(ResourceManager::Instance()->LoadBundle<engine::Texture>(
        kBUNDLE::Lobby, kBACKGROUND_PICTURE, ".png"));
    background->MakePixelPerfect();
  }
  if (m_TransOfCharacter) {
    // The slot is kept so that UpdateUI can refresh its costume and face and DisposeObject can
    // give it up.
    m_CharacterSlot = ShowSurvivorSlot(m_TransOfCharacter.Get(), kSURVIVOR_DEPTH);
  }
  if (UICharacterSlot* survivor = m_CharacterSlot.Get()) survivor->UpdateState();
}

void UILobby::PlayLobbyTutorial() {
  // The notice board waits for the tutorial's callback, so the two do not open over each other.
  TutorialManager::Instance()->Play(TutorialData::kTYPE::Lobby,
                                    BindToOwner(*this, [this] { ShowNotice(nullptr); }));
}

void UILobby::ShowBars() {
  GameManager* screens = GameManager::Instance();
  if (!screens->IsActive<UITopBar>()) screens->Show<UITopBar>();
  if (!screens->IsActive<UIBottomBar>()) screens->Show<UIBottomBar>();
}

void UILobby::UpdateDate() {
  const UserData& user = DataManager::Instance()->UserData();
  // Days finished within the running schedule count as passed before DATE itself moves: DATE 12
  // with FINISH_COUNT 3 shows day 15.
  const int32_t day = user.DATE + user.SCHEDULE_ACTIVE.FINISH_COUNT;
  // From kMAX_DATE on, the ending mark replaces the date and the schedule label changes to the
  // ending text.
  const bool isOver = day >= Constants::kMAX_DATE;
  if (engine::GameObject* ending = m_RootOfEnding.Get()) ending->SetActive(isOver);
  if (engine::GameObject* date = m_RootOfDate.Get()) date->SetActive(!isOver);
  std::string dayText = BundleText(kTEXT_DAY);
  // Replaces the first placeholder only, 3 being the length of "{0}". A text without one is shown
  // unchanged.
  if (const size_t at = dayText.find("{0}"); at != std::string::npos)
    dayText.replace(at, 3, std::to_string(day));
  SetLabel(m_LabelOfDate, dayText);
  SetLabel(m_LabelOfSchedule, BundleText(isOver ? kTEXT_ENDING : kTEXT_SCHEDULE));
}

void UILobby::UpdateGallery() {
  if (engine::GameObject* badge = m_RootOfNewGallery.Get())
    badge->SetActive(DataManager::Instance()->GetUserIsGalleryReward());
}

void UILobby::UpdatePerform() {
  if (engine::GameObject* badge = m_RootOfNewPerform.Get())
    badge->SetActive(DataManager::Instance()->GetUserIsPerformReward());
}

void UILobby::UpdateUI() {
  if (UICharacterSlot* survivor = m_CharacterSlot.Get()) {
    survivor->UpdateCostume();
    survivor->UpdateState();
  }
  // Restarts the countdown that Hide stopped and takes in the time that went by meanwhile.
  UpdateAd();
  SoundManager::Instance()->CheckPlayBGM(kSOUND::LOBBY);
  ShowBars();
  UpdateDate();
  UpdateGallery();
  UpdatePerform();
}

void UILobby::Show() {
  // A lobby that is already active is not refreshed here; send kNOTIFY::UpdateUI for that.
  if (CacheGameObject().ActiveSelf()) return;
  // Refreshed before it becomes visible, so that no outdated state shows.
  UpdateUI();
  SLayer::Show();
}

void UILobby::Hide() {
  m_AdCountdown.Stop();
  SLayer::Hide();
}

void UILobby::UpdateAd() {
  const int32_t wait = TableManager::Instance()->GetValueData(Constants::kVALUE_LOBBY_AD_WAIT_TIME);
  const float past =
      NetworkManager::Instance()->GetPastSec(DataManager::Instance()->UserData().AD.LOBBY_AD_ST);
  // The wait is the table's total less the seconds since LOBBY_AD_ST. With 600 in the table and
  // 250 past, 350 remain and the label reads 05:50; with 700 past the result is -100, which counts
  // as ready.
  m_AdCountdown.Resync(wait - past);
  SetLabel(m_LabelOfAdTime,
           m_AdCountdown.IsReady() ? BundleText(kTEXT_AD_READY) : m_AdCountdown.WaitText());
  m_Tick = 0;
}

void UILobby::UpdateAdTimer() {
  // Leaves the label alone when ready, so the ready text is not overwritten by 00:00.
  if (m_AdCountdown.IsReady() || !m_AdCountdown.IsRunning()) return;
  const bool ranOut = m_AdCountdown.Tick();
  SetLabel(m_LabelOfAdTime, m_AdCountdown.WaitText());
  // At the end of the count the wait is computed again from the stored time. If the ticks ran
  // ahead, the remaining seconds come back; otherwise the label changes to the ready text.
  if (ranOut) UpdateAd();
}

void UILobby::Update() {
  m_Tick += GetScene().GetTime().DeltaTime();
  if (m_Tick < 1) return;
  UpdateAdTimer();
  // Takes off one second instead of clearing, so 1.25 leaves 0.25 when the tick brought no resync.
  // A long frame is worked off one second per frame.
  m_Tick -= 1;
}

void UILobby::Notify(const EnumMessage& message) {
  const std::optional<kNOTIFY> notice = EnumExtension::Parse<kNOTIFY>(message);
  // Messages that do not parse as this screen's kNOTIFY are ignored.
  if (!notice) return;
  switch (*notice) {
    case kNOTIFY::UpdateUI:
      UpdateUI();
      break;
    case kNOTIFY::UpdatePerform:
      UpdatePerform();
      break;
    case kNOTIFY::UpdateGallery:
      UpdateGallery();
      break;
  }
}

void UILobby::ShowNotice(std::function<void()> action) {
  DataManager* data = DataManager::Instance();
  // When the board is not shown, action is not called either.
  if (data->IsReviewVersion() || !data->ServerData()) return;
  GameManager::Instance()->Push<UINotice>(
      BindToOwner(*this,
                  [this, action = std::move(action)](UINotice* board) {
                    // The action is handed to the board as its dispose callback; the lobby
                    // tutorial passes null, as nothing follows the board.
                    board->SetDisposeCallback(action);
                    board->UpdateUI(DataManager::Instance()->ServerData()->NOTICE,
                                    NetworkManager::Instance()->GetCurrentUTCTime());
                  }),
      Constants::kPREFAB_UI_COMMON_NOTICE);
}

void UILobby::OnTouchSchedule() {
  AppEventManager::Instance()->ButtonEventLog(AppEventManager::kBUTTON_TYPE::Play);
  SoundManager::Instance()->PlayEffect(kSOUND::OPEN_PAPER, 1.0f);
  // Low life stats warn but do not block: the popup's escape callback leads on to the same
  // MoveToSchedule.
  if (!DataManager::Instance()->IsWarningLifeStat()) return MoveToSchedule();
  GameManager::Instance()->Push<UIStatWarningPopup>(
      [this](UIStatWarningPopup* popup) {
        popup->SetEscapeCallback(BindToOwner(*this, [this] { MoveToSchedule(); }));
      },
      Constants::kPREFAB_UI_STATE_WARNING_POPUP);
}

void UILobby::MoveToSchedule() {
  UserData& user = DataManager::Instance()->UserData();
  // With no order set, the list left from before is dropped; a schedule under way keeps its list.
  if (user.SCHEDULE_ACTIVE.ORDER == Constants::kEMPTY_CODE) user.SCHEDULE_LIST.clear();
  if (user.DATE >= Constants::kMAX_DATE) {
    // A normal ending already registered and not finished plays again.
    const int32_t registered = user.SCHEDULE_ACTIVE.NORMAL_ENDING_STORY_INDEX;
    // This field marks "none" with 0, not with kEMPTY_CODE like the schedule fields around it.
    if (registered != 0)
      StoryManager::Instance()->PlayStory(registered, true, false);
    else
      PlayNormalEnding();
    return;
  }
  // Reached on the schedule path only; the ending branch returns above without hiding the lobby.
  Hide();
  // An active index continues the running schedule; without one the schedule screen opens.
  if (DataManager::Instance()->GetUserScheduleActiveIndex() != Constants::kEMPTY_CODE)
    ScheduleManager::Instance()->PlaySchedule();
  else
    GameManager::Instance()->Push<UISchedule>(Constants::kPREFAB_UI_SCHEDULE);
}

void UILobby::PlayNormalEnding() {
  PopupManager::Instance()->ShowYesNoPopup(
      kTEXT_NORMAL_ENDING,
      BindToOwner(*this,
                  [] {
                    const NormalEndingChoice choice = ChooseNormalEnding();
                    if (choice.isFallback) {
                      engine::Log::Warning(
                          "UILobby: no normal ending is eligible; the last one is shown");
                      return;
                    }
                    const int32_t storyIndex = choice.storyIndex;
                    // The story starts in the reply, so the server has been told of the ending
                    // before it plays. The index is captured by value because the callback can run
                    // after this lambda has returned.
                    NetworkManager::Instance()->ReqNormalEndingStory(storyIndex, [storyIndex] {
                      const StorySeqTableData* story =
                          TableManager::Instance()->GetStorySeqData(storyIndex);
                      // A missing table row skips the analytics event only; PlayStory is called
                      // either way.
                      if (story) AppEventManager::Instance()->Ending(story->STORY_NAME);
                      StoryManager::Instance()->PlayStory(storyIndex, true, false);
                    });
                  }),
      nullptr);
}

void UILobby::OnTouchGallery() {
  AppEventManager::Instance()->ButtonEventLog(AppEventManager::kBUTTON_TYPE::Gallery);
  SoundManager::Instance()->PlayEffect(kSOUND::OPEN_PAPER, 1.0f);
  GameManager::Instance()->Push<UIGallery>(Constants::kPREFAB_UI_GALLERY);
}

void UILobby::OnTouchPerform() {
  AppEventManager::Instance()->ButtonEventLog(AppEventManager::kBUTTON_TYPE::Perform);
  SoundManager::Instance()->PlayEffect(kSOUND::OPEN_PAPER, 1.0f);
  GameManager::Instance()->Push<UIPerform>(Constants::kPREFAB_UI_PERFORM);
}

void UILobby::OnTouchAd() {
  SoundManager::Instance()->PlayEffect(kSOUND::BUTTON_CONFIRM, 1.0f);
  // While the wait runs, a tap gives the sound and nothing else.
  if (!m_AdCountdown.IsReady()) return;
  m_AdCountdown.Stop();
  AppEventManager::Instance()->ButtonEventLog(AppEventManager::kBUTTON_TYPE::Ad);
  ShowRewardedAdvert(*this, [this](bool isRewarded) {
    // Without a reward the wait stays at or below zero, so IsReady still holds and the button can
    // be tapped again.
    if (!isRewarded) return;
    // The countdown is recomputed and the toast shown only once the request has been answered.
    NetworkManager::Instance()->ReqLobbyAd(BindToOwner(*this, [this] {
      UpdateAd();
      ShowToastWithEffect(kTEXT_REWARDED);
    }));
  });
}

void UILobby::OnTouchFree() {
  SoundManager::Instance()->PlayEffect(kSOUND::BUTTON_CONFIRM, 1.0f);
  ShowTapjoyOfferwall(*this);
}

// Without QM_DEVELOPER_TOOLS this does nothing, but InvokeMethod still reports the name as
// handled.
void UILobby::OnTouchCheat() {
#ifdef QM_DEVELOPER_TOOLS
  SoundManager::Instance()->PlayEffect(kSOUND::BUTTON_CONFIRM, 1.0f);
  GameManager::Instance()->Push<UICheat>(Constants::kPREFAB_UI_CHEAT);
#endif
}

void UILobby::OnEscapeEvent() {
  // Escape asks whether to quit the app instead of popping the lobby; refusing has no action
  // attached.
  PopupManager::Instance()->ShowLocalYesNoPopup(
      kTEXT_QUIT, false, [] { UtilManager::Instance()->KillApp(); }, nullptr);
}

void UILobby::SetLabel(const engine::Ref<ui::UILabel>& label, const std::string& text) {
  // A label that is not set is skipped, so callers pass their refs unchecked.
  if (ui::UILabel* shown = label.Get()) shown->SetText(text);
}

void UILobby::DisposeObject() {
  // The connections go first, so that a focus change, store request or story fade cannot reach a
  // lobby that is being taken down.
  m_FocusConnection.Disconnect();
  m_StoreConnection.Disconnect();
  m_StoryFadeConnection.Disconnect();
  SLayer::DisposeObject();
  if (ui::UITexture* background = m_TextureOfBG.Get()) background->SetMainTexture(nullptr);
  if (UICharacterSlot* survivor = m_CharacterSlot.Get()) survivor->DisposeObject();
  // Cleared after the survivor is disposed of, so that later checks of m_CharacterSlot find
  // nothing.
  m_CharacterSlot.Reset();
}
