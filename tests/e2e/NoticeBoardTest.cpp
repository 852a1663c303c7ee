/*
 * Opens the notice board three times to follow its pictures: downloaded at first, then read from
 * the cache, then fetched again after one cached file is damaged. The tests tell the cases apart
 * by picture height and by the state of the download queue.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/packet/PacketManager.h"
#include "framework/screens/GameManager.h"
#include "screens/common/NoticeImageCache.h"
#include "screens/common/UIBaseNoticeSlot.h"
#include "screens/common/UINotice.h"
#include "screens/lobby/UILobby.h"
#include "screens/tutorial/UITutorial.h"
#include "tests/e2e/LaunchFixture.h"

namespace {

using namespace Quillmark;

// The lobby's notice board over the shipped notices, with pictures from the content server.
class NoticeBoardTest : public test::LaunchTest {
 protected:
  static UINotice* Board() { return GameManager::Instance()->GetObject<UINotice>(); }
  // A height of 0 means the picture has not been shown yet. An empty board counts as not shown;
  // otherwise the loop would pass with nothing to check.
  static bool AllShown() {
    UINotice* board = Board();
    if (!board || board->Slots().empty()) return false;
    for (const UIBaseNoticeSlot* slot : board->Slots())
      if (slot->PictureHeight() == 0) return false;
    return true;
  }
  // Waiting packets count too, so a download that is queued but not started is seen.
  static bool IsDownloading() {
    PacketManager* queue = PacketManager::Instance();
    return queue->IsDownloading() || queue->QueueCount() > 0;
  }
  // No frame is stepped after the board reopens, so callers see its very first state, before a
  // download could finish.
  void Reopen() {
    Board()->OnEscapeEvent();
    m_Harness->Step(1, kFRAME);
    ASSERT_EQ(Board(), nullptr);
    GameManager::Instance()->GetObject<UILobby>()->ShowNotice(nullptr);
    ASSERT_NE(Board(), nullptr);
  }
};

TEST_F(NoticeBoardTest, PicturesDownloadOnceThenShowFromTheCacheAndASpoiltEntryIsFetchedAgain) {
  Launch();
  PlayToLobby();
  // The lobby tutorial's close opens the board.
  GameManager::Instance()->Pop<UITutorial>();
  StepUntil(AllShown);
  ASSERT_EQ(Board()->Slots().size(), 2u) << "the English notices";
  const UIBaseNoticeSlot& first = *Board()->Slots()[0];
  const UIBaseNoticeSlot& second = *Board()->Slots()[1];
  EXPECT_LT(first.Data().ORDER_BY_ASC, second.Data().ORDER_BY_ASC);
  EXPECT_EQ(first.transform().localPosition.y, 0);
  // Slots stack downwards from 0: with a first picture 300 high, the second slot would sit at
  // -300.
  EXPECT_EQ(second.transform().localPosition.y, -static_cast<float>(first.PictureHeight()));
  // The paths are copied because first and second refer to slots of a board that Reopen closes.
  const std::string spoilt = first.Data().IMAGE_PATH;
  const std::string kept = second.Data().IMAGE_PATH;
  EXPECT_TRUE(NoticeImageCache::IsCached(spoilt));
  EXPECT_TRUE(NoticeImageCache::IsCached(kept));
  Capture("notice_board");

  Reopen();
  EXPECT_TRUE(AllShown()) << "both pictures come from the cache at once";
  EXPECT_FALSE(IsDownloading());

  const std::filesystem::path picture =
      m_Data.Path() / (NoticeImageCache::GetNoticeLocalPath(spoilt) + "_IMAGE");
  // Truncating keeps the file in place but ruins its content, so the cache has to look inside it
  // and not just for its name.
  std::ofstream(picture, std::ios::trunc) << "not a picture";
  Reopen();
  EXPECT_EQ(Board()->Slots()[0]->PictureHeight(), 0);
  // The other notice still comes from the cache, so one damaged entry does not affect its
  // neighbour.
  EXPECT_GT(Board()->Slots()[1]->PictureHeight(), 0);
  EXPECT_TRUE(IsDownloading()) << "the spoilt entry counts as not cached";
  StepUntil(AllShown);
  EXPECT_TRUE(NoticeImageCache::Read(spoilt)) << "and is cached again, whole";
}

}  // namespace
