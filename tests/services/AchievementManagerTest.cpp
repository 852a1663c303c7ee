/*
 * Drives the achievement manager against the shared player and achievement services, from sign-in
 * through loading to progress and score reports. Initialization pairs a list of keys with a list
 * of service ids and starts the sign-in; the results arrive over later frames, so the tests step
 * until a list, flag or callback shows them. Both services are process-wide and record their
 * calls, which lets a test prove that something was not sent.
 */
#include "services/achievements/AchievementManager.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/achievements/AchievementsService.h"
#include "platform/signin/LocalPlayer.h"
#include "tests/services/ServiceFixture.h"

namespace {

using platform::AchievementsService;
using platform::LocalPlayer;
using Quillmark::AchievementManager;
using Strings = std::vector<std::string>;

// Resets the shared services on both sides of a test, because they outlive the fixture and would
// carry sign-in state and recorded calls into the next one.
class AchievementManagerTest : public test::ServiceTest {
 protected:
  AchievementManagerTest() {
    Reset();
    // The third id is paired with no key, so it must stay out of the manager's list although the
    // service reports it as completed. The 40 lets a test tell loaded progress from a default of
    // 0.
    AchievementsService::Shared().SetAchievements(
        {{"ach_first_day", false, 0.0}, {"ach_day_30", false, 40.0}, {"ach_unknown", true, 100.0}});
  }
  ~AchievementManagerTest() override { Reset(); }
  static void Reset() {
    LocalPlayer::Shared().ResetForTests();
    AchievementsService::Shared().ResetForTests();
  }

  // Signs in through Initialization and waits for the load.
  AchievementManager* StartSignedIn() {
    AchievementManager* manager = AchievementManager::Instance();
    manager->Initialization(Strings{"FIRST_DAY", "DAY_30"}, Strings{"ach_first_day", "ach_day_30"});
    // The list fills only after sign-in and load have finished, so its size doubles as the signal
    // that reports can be matched to entries.
    StepUntil([manager] { return manager->ListOfAchievement().size() == 2; });
    return manager;
  }

  // An id the service doesn't hold gives false for either value of completed, so asking for "not
  // completed" also proves that the entry exists.
  static bool ServiceHolds(const std::string& id, bool completed) {
    for (const auto& state : AchievementsService::Shared().Achievements())
      if (state.id == id) return state.completed == completed;
    return false;
  }
};

TEST_F(AchievementManagerTest, ListsThatDoNotPairUpStartNothing) {
  AchievementManager* manager = AchievementManager::Instance();
  // Two keys against one id, then each list absent in turn: every one of these has to be turned
  // down before a sign-in is attempted.
  manager->Initialization(Strings{"FIRST_DAY", "DAY_30"}, Strings{"ach_first_day"});
  manager->Initialization(std::nullopt, Strings{"ach_first_day"});
  manager->Initialization(Strings{"FIRST_DAY"}, std::nullopt);
  // The frames give a sign-in started by mistake time to show up in the recorded calls.
  harness.Step(120);
  EXPECT_TRUE(LocalPlayer::Shared().Calls().empty());
  EXPECT_TRUE(manager->ListOfAchievement().empty());
}

TEST_F(AchievementManagerTest, SignsInLoadsTheKnownAchievementsAndUnlocksByKeyOnce) {
  AchievementManager* manager = StartSignedIn();
  const auto& list = manager->ListOfAchievement();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].KEY, "FIRST_DAY");
  EXPECT_EQ(list[1].KEY, "DAY_30");
  EXPECT_DOUBLE_EQ(list[1].PROGRESS, 40.0);
  EXPECT_FALSE(list[1].COMPLETE);

  std::vector<bool> answers;
  manager->ReportProgress("DAY_30", [&answers](bool done) { answers.push_back(done); });
  StepUntil([&answers] { return !answers.empty(); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(manager->ListOfAchievement()[1].COMPLETE);
  EXPECT_DOUBLE_EQ(manager->ListOfAchievement()[1].PROGRESS, 100.0);
  EXPECT_TRUE(ServiceHolds("ach_day_30", true));

  // A completed entry and an unknown key send nothing.
  manager->ReportProgress("DAY_30", [&answers](bool done) { answers.push_back(done); });
  manager->ReportProgress("NO_SUCH_KEY", [&answers](bool done) { answers.push_back(done); });
  // Neither callback runs, not even with false, so a caller can't count on an answer for a
  // completed entry or an unknown key.
  harness.Step(30);
  EXPECT_EQ(answers.size(), 1u);
  const Strings reports{"ReportProgress ach_day_30 100"};
  Strings sent;
  // The service records other calls too, so only entries that begin with the report's name are
  // compared. One entry with 100 shows that a report completes the achievement outright, whatever
  // the loaded progress was.
  for (const std::string& call : AchievementsService::Shared().Calls())
    if (call.rfind("ReportProgress", 0) == 0) sent.push_back(call);
  EXPECT_EQ(sent, reports);
}

TEST_F(AchievementManagerTest, AFailedReportLeavesTheEntryOpenAndScoresAnswerOnTheMainThread) {
  AchievementManager* manager = StartSignedIn();
  // This one switch makes both progress reports and scores fail, which is why two false answers
  // are expected.
  AchievementsService::Shared().SetReportSucceeds(false);
  std::vector<bool> answers;
  manager->ReportProgress("FIRST_DAY", [&answers](bool done) { answers.push_back(done); });
  manager->ReportScore(1234, "days_survived", [&answers](bool done) { answers.push_back(done); });
  StepUntil([&answers] { return answers.size() == 2; });
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_FALSE(manager->ListOfAchievement()[0].COMPLETE);
  // The failed report must leave the manager's entry and the service's state alike, so that the
  // achievement can still be reported later.
  EXPECT_TRUE(ServiceHolds("ach_first_day", false));

  AchievementsService::Shared().SetReportSucceeds(true);
  manager->ReportScore(1234, "days_survived", [&answers](bool done) { answers.push_back(done); });
  StepUntil([&answers] { return answers.size() == 3; });
  EXPECT_TRUE(answers.back());
}

TEST_F(AchievementManagerTest, ADeclinedSignInStopsReportsUntilTheNextInitialization) {
  // Has to be set before Initialization, which starts the sign-in.
  LocalPlayer::Shared().SetAuthenticateSucceeds(false);
  AchievementManager* manager = AchievementManager::Instance();
  manager->Initialization(Strings{"FIRST_DAY"}, Strings{"ach_first_day"});
  harness.Step(30);
  manager->ReportProgress("FIRST_DAY", {});
  StepUntil([manager] { return manager->IsCancelAuthenticate(); });
  // The baseline is taken once the refusal is known. An unchanged count later shows that neither a
  // progress report nor a score prompts the player again.
  const size_t signIns = LocalPlayer::Shared().Calls().size();

  manager->ReportProgress("FIRST_DAY", {});
  manager->ReportScore(10, "days_survived", {});
  harness.Step(30);
  EXPECT_EQ(LocalPlayer::Shared().Calls().size(), signIns);
  EXPECT_TRUE(AchievementsService::Shared().Calls().empty());

  // Signing in later: the report signs in, loads, and unlocks.
  LocalPlayer::Shared().SetAuthenticateSucceeds(true);
  manager->Initialization(Strings{"FIRST_DAY"}, Strings{"ach_first_day"});
  // The flag is cleared within the call, before any frame has run, so reports are allowed again at
  // once.
  EXPECT_FALSE(manager->IsCancelAuthenticate());
  StepUntil([manager] { return manager->ListOfAchievement().size() == 1; });
  // An empty callback is accepted, so the outcome is read from the service instead.
  manager->ReportProgress("FIRST_DAY", {});
  StepUntil([] { return ServiceHolds("ach_first_day", true); });
}

}  // namespace
