#include "app/bot/BotRun.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <string>

#include "app/Constants.h"
#include "app/bot/BotPlan.h"
#include "app/bot/BotSupplies.h"
#include "app/bot/BotTally.h"
#include "app/script/LogTail.h"
#include "app/script/ScriptChecks.h"
#include "app/script/ScriptInput.h"
#include "data/store/DataManager.h"
#include "data/tables/GameCodes.h"
#include "data/tables/ScheduleData.h"
#include "data/tables/StorySeqTableData.h"
#include "data/tables/TableManager.h"
#include "data/user/UserRecords.h"
#include "framework/popup/UIPopUp.h"
#include "framework/screens/ScreenLookup.h"
#include "framework/screens/ScreenTaps.h"
#include "screens/bag/UIBag.h"
#include "screens/common/BaseItemSlot.h"
#include "screens/common/UIBottomBar.h"
#include "screens/common/UIBottomBarSlot.h"
#include "screens/perform/UIPerformSlot.h"
#include "screens/schedule/UISchedule.h"
#include "screens/shop/UIShop.h"
#include "story/manager/StoryManager.h"
#include "ui/UIButton.h"

namespace {

// Far more than the longest run needs: a run that gets stuck ends instead of hanging.
constexpr double kRUN_LIMIT_SECONDS = 4 * 60 * 60;
// After an action the screens get this long to move before the next one.
constexpr double kSETTLE_SECONDS = 0.1;
// A request to the embedded backend is answered well within this.
constexpr double kREQUEST_SECONDS = 0.5;
constexpr engine::Vec2 kSCREEN_CENTRE{360, 640};

ScriptStep Tap(std::string screenClass, std::string method, int index = 1) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::Tap;
  step.screenClass = std::move(screenClass);
  step.method = std::move(method);
  step.index = index;
  step.source = "tap " + step.screenClass + "." + step.method;
  return step;
}

ScriptStep TapPopup(int index) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::TapPopup;
  step.index = index;
  step.source = "tap-popup " + std::to_string(index);
  return step;
}

ScriptStep TapAt(engine::Vec2 point) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::TapAt;
  step.x = point.x;
  step.y = point.y;
  step.source = "tap-at";
  return step;
}

bool StoryPlaying() {
  return StoryManager::HasInstance() && StoryManager::Instance()->IsPlay();
}

ScriptStep Back() {
  ScriptStep step;
  step.kind = ScriptStep::Kind::Back;
  step.source = "back";
  return step;
}

ScriptStep Wait(double seconds) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::Wait;
  step.seconds = seconds;
  return step;
}

bool Active(const char* screenClass) {
  return Quillmark::FindActiveScreen(screenClass) != nullptr;
}

const char* FirstActive(std::initializer_list<const char*> screenClasses) {
  for (const char* screenClass : screenClasses) {
    if (Active(screenClass)) return screenClass;
  }
  return nullptr;
}

// The 1-based number of the screen's button calling `method` whose slot (of type Slot)
// matches and that a finger can reach (a list scrolled off shows none); 0 when none does.
template <class Slot, class Match>
int ButtonOfSlot(Quillmark::SLayer& screen, const char* method, Match matches) {
  const std::vector<ui::UIButton*> buttons = Quillmark::ButtonsCalling(screen, method);
  for (size_t i = 0; i < buttons.size(); ++i) {
    engine::GameObject& object = buttons[i]->gameObject();
    const auto* slot = object.GetComponentInParent<Slot>();
    if (slot && matches(*slot) && Quillmark::CheckTap(object).tappable)
      return static_cast<int>(i) + 1;
  }
  return 0;
}

int32_t Date() {
  return DataManager::Instance()->UserData().DATE;
}

class Bot {
 public:
  Bot(BotGoal goal, ScriptContext& context) : m_Goal(goal), m_Context(context) {}

  // One decision: acts on the screen in front, or lets a frame pass. False when the run
  // is over or cannot go on.
  bool Step();

  BotTally& Tally() { return m_Tally; }
  const std::string& Ending() const { return m_Ending; }
  const std::string& Failure() const { return m_Failure; }
  const std::string& LastRefusal() const { return m_LastRefusal; }
  int32_t DaysPlayed() const { return m_DaysPlayed; }

 private:
  // Runs the step: true when it went through (then the screens get time to settle);
  // a refused tap (busy, covered, not yet shown) lets a frame pass instead.
  bool Run(const ScriptStep& step);
  void Act(const ScriptStep& step) { Run(step); }
  void Frame() { Run(Wait(m_Context.frameSeconds)); }
  void OnRetry();
  void OnPlan(UISchedule& screen);
  void OnLobby();
  void OnBag(UIBag& bag);
  void OnMail();
  void OnGoals(Quillmark::SLayer& goals);
  void OnShop(UIShop& shop);
  // Taps the use or buy button once the slot of the item is selected.
  void UseFrom(Quillmark::SLayer& screen, int32_t selected, int32_t itemCode, const char* use);
  void NoteStory();

  BotGoal m_Goal;
  ScriptContext& m_Context;
  BotTally m_Tally;
  std::string m_Ending;
  std::string m_Failure;
  // Why the last refused step was refused: shown when the run gets stuck.
  std::string m_LastRefusal;
  int32_t m_DaysPlayed = 0;
  int32_t m_LastDate = 0;
  // The death the retry screen stands for has been counted and answered.
  bool m_RetryAnswered = false;
  bool m_GaveUp = false;
  // The day mail and goals were last looked at: once a day, so a badge the screens cannot
  // clear does not hold the run.
  int32_t m_MailDate = -1;
  int32_t m_GoalsDate = -1;
  // Goal tabs looked at and claims tapped in this visit.
  int m_GoalTabsSeen = 0;
  int m_GoalClaims = 0;
};

bool HasNewMail() {
  const std::vector<Mail>& mails = DataManager::Instance()->UserData().MAIL;
  return std::any_of(mails.begin(), mails.end(),
                     [](const Mail& mail) { return mail.OPEN_DT == 0; });
}

bool Bot::Run(const ScriptStep& step) {
  const bool isInput = step.kind != ScriptStep::Kind::Wait;
  const StepFailure failure =
      isInput ? RunInputStep(m_Context, step) : RunCheckStep(m_Context, step);
  if (failure == "the window was closed") {
    m_Failure = failure;
    return false;
  }
  if (!failure.empty()) {
    m_LastRefusal = step.source + ": " + failure;
    Frame();
    return false;
  }
  if (isInput) Run(Wait(kSETTLE_SECONDS));
  return true;
}

void Bot::NoteStory() {
  m_Tally.WatchStory();
  const int32_t date = Date();
  m_LastDate = std::max(m_LastDate, date);
  m_DaysPlayed = std::max(m_DaysPlayed, date);
  if (!StoryManager::HasInstance()) return;
  const StorySeqTableData& story = StoryManager::Instance()->GetCurrentStorySeqData();
  const bool isEnding = story.TYPE == StorySeqTableData::kTYPE::DeathEnding ||
                        story.TYPE == StorySeqTableData::kTYPE::NormalEnding;
  if (isEnding && StoryPlaying()) m_Ending = story.STORY_NAME;
}

void Bot::OnRetry() {
  if (!m_RetryAnswered) {
    m_RetryAnswered = true;
    m_Tally.Death();
  }
  const int32_t price =
      TableManager::Instance()->GetValueData(Constants::kVALUE_SCHEDULE_RETRY_COIN_PRICE);
  const bool canPay =
      DataManager::Instance()->GetUserItemCount(static_cast<int32_t>(kITEM::Coin)) >= price;
  if (m_Goal == BotGoal::Normal && m_Tally.PlanRetries() == 0 && canPay) {
    if (Run(Tap("UIScheduleActiveRetry", "OnTouchCoin"))) m_Tally.Retry();
    return;
  }
  if (m_Goal == BotGoal::Normal) {
    m_Failure = "the survivor died on day " + std::to_string(Date()) +
                " and the retry cannot be paid (" + std::to_string(m_Tally.PlanRetries()) +
                " retries this plan, " + std::to_string(price) + " coins needed)";
    return;
  }
  if (Run(Tap("UIScheduleActiveRetry", "OnEscapeEvent"))) m_GaveUp = true;
}

void Bot::OnPlan(UISchedule& screen) {
  const std::vector<const ScheduleData*> plan = ChooseBotPlan(m_Goal);
  if (plan.size() < Constants::kSCHEDULE_ACTIVE_GROUP_COUNT) {
    m_Failure = "no three schedules the player can pay for on day " + std::to_string(Date() + 1);
    return;
  }
  const size_t picked = screen.ScheduleIndices().size();
  if (picked < plan.size()) {
    static constexpr const char* kTAB_METHODS[] = {"OnTouchProduction", "OnTouchSurvival",
                                                   "OnTouchSearch", "OnTouchRest"};
    const ScheduleData& row = *plan[picked];
    if (static_cast<int32_t>(screen.Tab()) != row.TAB) {
      Act(Tap("UISchedule", kTAB_METHODS[row.TAB - 1]));
      return;
    }
    const std::vector<const ScheduleData*> tabRows =
        TableManager::Instance()->GetScheduleListData(row.TAB);
    const auto slot = std::find(tabRows.begin(), tabRows.end(), &row) - tabRows.begin();
    Act(Tap("UISchedule", "OnTouchSlot", static_cast<int>(slot) + 1));
    return;
  }
  const std::vector<int32_t> indices = screen.ScheduleIndices();
  if (!Run(Tap("UISchedule", "OnTouchPlaySchedule"))) return;
  m_Tally.ClosePlan(m_LastDate);
  m_LastDate = Date();
  m_Tally.PlanStarted(Date(), indices);
  m_RetryAnswered = false;
}

void Bot::OnLobby() {
  // Necessities first: a plan runs three schedules without a stop in the lobby.
  if (m_Goal == BotGoal::Normal) {
    const std::optional<BotSupply> supply = NextBotSupply();
    Quillmark::SLayer* bar = Quillmark::FindActiveScreen("UIBottomBar");
    if (supply && bar) {
      const auto where = supply->inBag ? UIBottomBar::kBTN_TYPE::Bag : UIBottomBar::kBTN_TYPE::Shop;
      const int button = ButtonOfSlot<UIBottomBarSlot>(
          *bar, "OnTouchBtn",
          [where](const UIBottomBarSlot& shown) { return shown.Type() == where; });
      if (button > 0) {
        Act(Tap("UIBottomBar", "OnTouchBtn", button));
        return;
      }
    }
  }
  if (m_Goal == BotGoal::Normal && m_MailDate != Date() && HasNewMail()) {
    if (Run(Tap("UITopBar", "OnTouchMail"))) m_MailDate = Date();
    return;
  }
  if (m_Goal == BotGoal::Normal && m_GoalsDate != Date() &&
      DataManager::Instance()->GetUserIsPerformReward()) {
    if (Run(Tap("UILobby", "OnTouchPerform")))
      m_GoalsDate = Date(), m_GoalTabsSeen = 0, m_GoalClaims = 0;
    return;
  }
  Act(Tap("UILobby", "OnTouchSchedule"));
}

void Bot::OnMail() {
  if (HasNewMail()) {
    Act(Tap("UIMail", "OnTouchObtainMailAll"));
  } else {
    Act(Back());
  }
}

void Bot::OnGoals(Quillmark::SLayer& goals) {
  constexpr int kGOAL_TABS = 2;
  const int claimable = ButtonOfSlot<UIPerformSlot>(
      goals, "OnTouchReward",
      [](const UIPerformSlot& goal) { return goal.IsReward() && !goal.IsFinish(); });
  // A claim the screen keeps offering (its request refused) is not tapped for ever.
  constexpr int kMOST_CLAIMS = 20;
  if (claimable > 0 && m_GoalClaims < kMOST_CLAIMS) {
    ++m_GoalClaims;
    Act(Tap("UIPerform", "OnTouchReward", claimable));
  } else if (m_GoalTabsSeen < kGOAL_TABS) {
    Act(Tap("UIPerform", "OnTouchTab", ++m_GoalTabsSeen));
  } else {
    Act(Back());
  }
}

void Bot::UseFrom(Quillmark::SLayer& screen, int32_t selected, int32_t itemCode, const char* use) {
  if (selected != itemCode) {
    const int slot = ButtonOfSlot<BaseItemSlot>(
        screen, "OnTouchSlot",
        [itemCode](const BaseItemSlot& shown) { return shown.ItemCode() == itemCode; });
    if (slot == 0) {
      m_Failure = "no slot of " + screen.TypeName() + " shows item " + std::to_string(itemCode);
      return;
    }
    Act(Tap(screen.TypeName(), "OnTouchSlot", slot));
    return;
  }
  // The request's reply must land before the next look at the life stats.
  if (Run(Tap(screen.TypeName(), use))) Run(Wait(kREQUEST_SECONDS));
}

void Bot::OnBag(UIBag& bag) {
  const std::optional<BotSupply> supply = NextBotSupply();
  if (!supply || !supply->inBag) {
    Act(Back());
    return;
  }
  UseFrom(bag, bag.SelectedItemCode(), supply->itemCode, "OnTouchUse");
}

void Bot::OnShop(UIShop& shop) {
  const std::optional<BotSupply> supply = NextBotSupply();
  if (!supply || supply->inBag) {
    Act(Back());
    return;
  }
  UseFrom(shop, shop.SelectedItemCode(), supply->itemCode, "OnTouchPurchaseAndUse");
}

bool Bot::Step() {
  // Finishing the normal ending starts the calendar over: that is no reset.
  if (m_Goal == BotGoal::Normal && Date() < m_DaysPlayed && m_Ending.empty()) {
    m_Failure = "the run was reset to day " + std::to_string(Date()) + " after day " +
                std::to_string(m_DaysPlayed);
    return false;
  }
  NoteStory();
  if (Active("UIScheduleEnding")) return false;
  // The run given up after a death ends once the reset brought the lobby back.
  if (m_GaveUp && m_Goal == BotGoal::Death && Active("UILobby") &&
      !Active("UIScheduleActiveRetry") && !Quillmark::FrontPopup())
    return false;
  if (const Quillmark::UIPopUp* popup = Quillmark::FrontPopup()) {
    // The confirming button is the last (the right one of two).
    Act(TapPopup(static_cast<int>(std::max<size_t>(popup->Buttons().size(), 1))));
  } else if (Active("UIInputName")) {
    // A new survivor takes the proposed name: the empty field confirms the placeholder.
    Act(Tap("UIInputName", "OnTouchConfirm"));
  } else if (Active("UIScheduleActiveRetry")) {
    OnRetry();
  } else if (Active("UITutorial")) {
    if (!Run(Tap("UITutorial", "OnTouchTarget"))) Act(Tap("UITutorial", "OnTouchScreen"));
  } else if (const char* popup =
                 FirstActive({"UIScheduleSearchRewardPopup", "UIScheduleSearchFailPopup",
                              "UIScheduleActiveResult", "UIStatWarningPopup", "UINotice"})) {
    // The search's outcome popups stand over the search screen.
    Act(Tap(popup, "OnEscapeEvent"));
  } else if (Active("UIScheduleSearch")) {
    Act(Tap("UIScheduleSearch", "OnTouchSlot"));
  } else if (StoryPlaying()) {
    // Schedule stories show no option bar: a tap anywhere moves the story on.
    Act(TapAt(kSCREEN_CENTRE));
  } else if (Active("UIScheduleActive")) {
    Act(Tap("UIScheduleActive", "OnTouchSkip"));
  } else if (auto* plan = dynamic_cast<UISchedule*>(Quillmark::FindActiveScreen("UISchedule"))) {
    OnPlan(*plan);
  } else if (Active("UIPermission")) {
    Act(Tap("UIPermission", "OnTouchConfirm"));
  } else if (Active("UIPrologue")) {
    Act(Tap("UIPrologue", "OnTouchSkip"));
  } else if (Active("UIMailDetailPopup")) {
    Act(Tap("UIMailDetailPopup", "OnTouchObtainMail"));
  } else if (Active("UIMail")) {
    OnMail();
  } else if (Quillmark::SLayer* goals = Quillmark::FindActiveScreen("UIPerform")) {
    OnGoals(*goals);
  } else if (auto* bag = dynamic_cast<UIBag*>(Quillmark::FindActiveScreen("UIBag"))) {
    OnBag(*bag);
  } else if (auto* shop = dynamic_cast<UIShop*>(Quillmark::FindActiveScreen("UIShop"))) {
    OnShop(*shop);
  } else if (Active("UILobby")) {
    OnLobby();
  } else {
    Frame();
  }
  return m_Failure.empty();
}

double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int RunBot(BotGoal goal, ScriptContext& context, const LogTail& log) {
  Bot bot(goal, context);
  const auto frameLimit = static_cast<long>(kRUN_LIMIT_SECONDS / context.frameSeconds);
  long frames = 0;
  while (bot.Step()) {
    if (++frames > frameLimit) break;
  }
  bot.Tally().ClosePlan(bot.DaysPlayed());
  bot.Tally().PrintSummary(bot.DaysPlayed(), bot.Ending(), CpuSeconds());
  const bool reached =
      !bot.Ending().empty() &&
      (goal == BotGoal::Death ? bot.Ending().rfind("Death", 0) == 0 : Active("UIScheduleEnding"));
  if (!bot.Failure().empty()) std::fprintf(stderr, "bot: %s\n", bot.Failure().c_str());
  if (!reached) {
    std::fprintf(stderr, "bot: the run did not reach its ending; last refusal: %s; screens:\n",
                 bot.LastRefusal().c_str());
    for (const Quillmark::OpenScreen& screen : Quillmark::OpenScreens())
      std::fprintf(stderr, "  %s%s\n", screen.typeName.c_str(), screen.active ? "" : " (hidden)");
  }
  if (log.ErrorLogged()) {
    std::fprintf(stderr, "bot: an error was logged; last lines:\n");
    for (const std::string& line : log.Lines()) std::fprintf(stderr, "  %s\n", line.c_str());
  }
  return reached && !log.ErrorLogged() ? 0 : 1;
}
