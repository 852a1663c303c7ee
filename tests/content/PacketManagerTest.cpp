/*
 * Checks that queued packets run one at a time, that a reported download error empties the queue,
 * and that a failed fetch does not hold up the packets behind it. Tests add packets and then step
 * frames, since no packet starts before a frame does. The fixture writes the manager's busy and
 * idle signals into the same log as the packets, so a single list shows the order of both.
 */
#include <gtest/gtest.h>

#include "content/packet/BytesPacket.h"
#include "content/packet/PacketManager.h"
#include "tests/content/FrameLoop.h"
#include "tests/content/LoopbackContentServer.h"
#include "tests/support/TempFolder.h"

namespace {

using Quillmark::PacketManager;

// Finishes one frame after it starts and records when it ran.
class StepPacket : public Quillmark::BasedPacket {
 public:
  StepPacket(std::string name, std::vector<std::string>& log)
      : m_Name(std::move(name)), m_Log(log) {}
  engine::Task Execute(std::function<void()> onComplete) override {
    m_Log.push_back("start " + m_Name);
    // Spreads the packet over two frames; if two packets overlapped, their start and end lines
    // would interleave in the log.
    co_await engine::NextFrame();
    m_Log.push_back("end " + m_Name);
    // Called after the end line is written, so whatever the manager logs in response comes behind
    // it.
    onComplete();
  }

 private:
  std::string m_Name;
  // Refers to the fixture's log, which must outlive the packet.
  std::vector<std::string>& m_Log;
};

class PacketManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Busy = PacketManager::OnConnect().Subscribe(
        [this](bool connect) { m_Log.push_back(connect ? "busy" : "idle"); });
  }
  void TearDown() override {
    if (PacketManager::HasInstance()) PacketManager::Instance()->DisposeObject();
  }

  test::Harness m_Harness;
  std::vector<std::string> m_Log;
  // Declared after m_Log, so it is destroyed before the log its callback writes to.
  engine::Connection m_Busy;
};

TEST_F(PacketManagerTest, PacketsRunOneAfterAnotherInTheOrderAdded) {
  for (const char* name : {"a", "b", "c"}) {
    PacketManager::Instance()->AddPacket(std::make_shared<StepPacket>(name, m_Log));
  }
  EXPECT_TRUE(m_Log.empty()) << "nothing starts before the next frame";
  test::StepFrames(m_Harness, 10);
  // Busy is signalled before each packet but idle only once, when the queue has run out: three
  // entries per packet and one more make ten.
  EXPECT_EQ(m_Log, (std::vector<std::string>{"busy", "start a", "end a", "busy", "start b", "end b",
                                             "busy", "start c", "end c", "idle"}));
  EXPECT_EQ(PacketManager::Instance()->QueueCount(), 0u);
}

TEST_F(PacketManagerTest, ResDownloadErrorDropsTheWaitingPacketsThenCallsBack) {
  PacketManager* manager = PacketManager::Instance();
  manager->AddPacket(std::make_shared<StepPacket>("a", m_Log));
  manager->AddPacket(std::make_shared<StepPacket>("b", m_Log));
  manager->ResDownloadError([this] { m_Log.push_back("callback"); });
  test::StepFrames(m_Harness, 5);
  // Neither packet has a start line, as the error came before a frame could start one. Idle
  // precedes the callback, so the callback runs when the manager has already signalled that it is
  // no longer busy.
  EXPECT_EQ(m_Log, (std::vector<std::string>{"idle", "callback"}));
  EXPECT_EQ(manager->QueueCount(), 0u);
}

TEST_F(PacketManagerTest, AFailedGetReportsItsErrorAndTheQueueGoesOn) {
  test::TempFolder content;
  std::ofstream(content.Path() / "list.json") << R"({"ok": true})";
  test::LoopbackContentServer server(content.Path());
  // Holds the address of a server that has already stopped when the block ends, so a fetch from it
  // fails to connect instead of getting an HTTP status.
  std::string closedAddress;
  {
    test::LoopbackContentServer closed(content.Path());
    closedAddress = closed.Address();
  }

  struct Answer {
    std::string error;
    std::string body;
  };
  std::vector<Answer> answers;
  std::vector<float> progress;
  auto record = [&answers](const std::string& error, std::vector<uint8_t> bytes) {
    answers.push_back({error, std::string(bytes.begin(), bytes.end())});
  };
  // The two failures come first, so the third answer can arrive only if the queue went on after
  // both.
  for (const std::string& url : {closedAddress + "list.json", server.Address() + "missing.json",
                                 server.Address() + "list.json"}) {
    auto packet = std::make_shared<Quillmark::BytesPacket>(record);
    packet->SetPath(url);
    packet->SetProgressCallback([&progress](float p) { progress.push_back(p); });
    PacketManager::Instance()->AddPacket(packet);
  }
  ASSERT_TRUE(test::StepUntil(m_Harness, [&] { return answers.size() == 3; }));
  // Only the presence of a connection error is checked, not its wording; an HTTP failure has the
  // fixed form tested below.
  EXPECT_FALSE(answers[0].error.empty());
  EXPECT_TRUE(answers[0].body.empty());
  EXPECT_EQ(answers[1].error, "HTTP 404");
  EXPECT_EQ(answers[2].error, "");
  EXPECT_EQ(answers[2].body, R"({"ok": true})");
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1.0f);
  test::StepFrames(m_Harness, 2);
  EXPECT_EQ(m_Log.back(), "idle");
}

TEST_F(PacketManagerTest, OnlyHttpAndHttpsAddressesAreFetched) {
  std::string error;
  // Turns an empty error into "none", so that the wait below ends even if the fetch succeeds and
  // the last check then reports it.
  auto packet = std::make_shared<Quillmark::BytesPacket>(
      [&error](const std::string& e, std::vector<uint8_t>) { error = e.empty() ? "none" : e; });
  packet->SetPath("file:///etc/hostname");
  PacketManager::Instance()->AddPacket(packet);
  ASSERT_TRUE(test::StepUntil(m_Harness, [&] { return !error.empty(); }));
  EXPECT_NE(error, "none");
}

}  // namespace
