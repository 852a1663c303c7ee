/*
 * Checks how total play time is put together: the seconds stored by earlier runs plus the clock of
 * the current one. GameManager is created first because its clock supplies the running part, and
 * Initialization then brings in the stored part. Losing focus writes the sum back.
 */
#include "services/analytics/AppEventManager.h"

#include "framework/screens/GameManager.h"
#include "tests/services/ServiceFixture.h"

namespace {

using namespace Quillmark;

class AppEventManagerTest : public test::ServiceTest {};

TEST_F(AppEventManagerTest, PlayTimeAddsThisRunToTheStoredTimeAndIsSavedOnFocusLoss) {
  // The time is stored as text: 100.5 plus a run of 2 seconds must give 102.5, both in memory and
  // in the store.
  engine::KeyValueStore::Shared().SetString(AppEventManager::kPLAY_TIME_KEY, "100.5");
  GameManager::Instance();
  AppEventManager::Instance()->Initialization();
  EXPECT_DOUBLE_EQ(AppEventManager::Instance()->GetPlayTime(), 100.5);
  harness.RunFor(2.0);
  EXPECT_DOUBLE_EQ(AppEventManager::Instance()->GetPlayTime(), 102.5);
  harness.SetFocus(false);
  EXPECT_DOUBLE_EQ(std::stod(engine::KeyValueStore::Shared().GetString("PlayTime")), 102.5);
}

TEST_F(AppEventManagerTest, PlayBeforeTheStartIsCountedOnceAndAKeptClockIsNeverLost) {
  engine::KeyValueStore::Shared().SetString(AppEventManager::kPLAY_TIME_KEY, "10");
  GameManager::Instance();
  // These three seconds pass before Initialization and must still count, once: 10 + 3 = 13.
  harness.RunFor(3.0);
  AppEventManager::Instance()->Initialization();
  EXPECT_DOUBLE_EQ(AppEventManager::Instance()->GetPlayTime(), 13);
  // Must come before ClearPlayTime; otherwise the three seconds on the cleared clock would be
  // lost.
  AppEventManager::Instance()->KeepPlayClock();
  GameManager::Instance()->ClearPlayTime();
  EXPECT_DOUBLE_EQ(AppEventManager::Instance()->GetPlayTime(), 13)
      << "a sign-in sets the clock back";
  harness.RunFor(1.0);
  EXPECT_DOUBLE_EQ(AppEventManager::Instance()->GetPlayTime(), 14);
}

TEST_F(AppEventManagerTest, NothingStoredMeansNoEarlierPlay) {
  GameManager::Instance();
  AppEventManager::Instance()->Initialization();
  EXPECT_DOUBLE_EQ(AppEventManager::Instance()->GetPlayTime(), 0);
}

}  // namespace
