/*
 * Runs the whole bundle update against a local HTTP server: build a content version, fetch its
 * list and manifest, download what is missing, cache it and load it. Check drives the manager by
 * answering each result with the next request, while the fixture owns the folders, the server and
 * the harness whose frames move the work on. A test therefore starts a check, steps until it has
 * finished and the packet queue is empty, and only then looks at results, cache files and logged
 * requests. Manager, queue and registry are shared instances, so they must be disposed of for a
 * test to start with nothing in memory.
 */
#include <gtest/gtest.h>

#include "content/bundle/BundleManager.h"
#include "content/packet/PacketManager.h"
#include "engine/bundle/BundleCache.h"
#include "engine/io/Files.h"
#include "tests/content/FrameLoop.h"
#include "tests/content/LoopbackContentServer.h"
#include "tests/support/TempFolder.h"
#include "tools/bundle_builder/BundleBuilder.h"

namespace {

namespace fs = std::filesystem;
using Quillmark::BundleManager;
using Quillmark::PacketManager;
using Result = BundleManager::kRESULT_TYPE;
using Fault = test::LoopbackContentServer::Fault;

// SetUp writes just three source files, yet the tests expect 12 bundles to be built, downloaded
// and loaded.
constexpr int kBundleCount = 12;
constexpr const char* kPrefix = "Res/";

void WriteSource(const fs::path& root, const std::string& relative, std::string_view text) {
  fs::create_directories((root / relative).parent_path());
  std::ofstream(root / relative, std::ios::binary) << text;
}

// Runs a bundle check the way the version gate does: download when asked to, then load,
// and records every result and progress report.
struct Check {
  std::vector<Result> results;
  std::vector<float> downloadProgress;
  // Loads that have still to report. It stays zero while downloads run, which is how OnResult
  // tells the two phases apart.
  int pendingLoads = 0;
  bool finished = false;

  void Start(int version, const std::string& address) {
    BundleManager* manager = BundleManager::Instance();
    // The manager is shared and may still hold packets of an earlier run, so both lists are reset
    // before the new one begins.
    manager->ResetDownloadPacket();
    manager->ResetLoadPacket();
    manager->Initialization(version, true, address);
    // The callback captures this, so the Check must stay at its address while results can still
    // arrive; Run returns it only after the queue is empty.
    manager->ReqBundleData("BundleData.json", false, [this](Result r) { OnResult(r); });
  }
  void OnResult(Result result) {
    results.push_back(result);
    BundleManager* manager = BundleManager::Instance();
    switch (result) {
      case Result::NeedToAll:
      case Result::NeedToPart:
        manager->ReqBundleDownload([this](float p) { downloadProgress.push_back(p); });
        break;
      case Result::None:
        StartLoads();
        break;
      case Result::ProceedToTheNext:
        // Downloads and loads both report ProceedToTheNext. With no load pending, the last
        // download is recognised by an empty download list and at most one packet in the queue,
        // and the loads start. After that only the second branch applies: with 12 loads, the
        // twelfth report takes the counter from 1 to 0 and finishes the check.
        if (manager->GetDownloadPacketCount() == 0 &&
            PacketManager::Instance()->QueueCount() <= 1 && pendingLoads == 0) {
          StartLoads();
        } else if (pendingLoads > 0 && --pendingLoads == 0) {
          finished = true;
        }
        break;
      case Result::AlreadyAllExist:
      case Result::Error:
        finished = true;
        break;
    }
  }
  void StartLoads() {
    BundleManager* manager = BundleManager::Instance();
    // Taken before the request, so the counter is right by the time a load reports. With nothing
    // to load no report would come, hence the check finishes below.
    pendingLoads = manager->GetLoadPacketCount();
    manager->ReqBundleLoad(nullptr);
    if (pendingLoads == 0) finished = true;
  }
  size_t Count(Result r) const { return std::count(results.begin(), results.end(), r); }
};

class BundleManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each set-up (cases of a table too) starts with an empty data folder.
    engine::Files::SetDataFolder(m_Folder.Path() / ("data" + std::to_string(++m_SetUps)));
    WriteSource(Source(), "Scripts/VALUE.json", R"([{"INDEX": 10000, "VALUE": 5}])");
    WriteSource(Source(), "Sounds/BGM/Main.ogg", std::string(200000, 'o'));
    WriteSource(Source(), "Textures/BG/Room.png", "png");
    BuildVersion(1);
    m_Server = std::make_unique<test::LoopbackContentServer>(m_Folder.Path() / "content");
  }
  void TearDown() override {
    // May run with nothing alive: the table tests call TearDown after each case and gtest calls it
    // once more at the end, so an instance is disposed of only if there is one.
    if (BundleManager::HasInstance()) BundleManager::Instance()->DisposeObject();
    if (PacketManager::HasInstance()) PacketManager::Instance()->DisposeObject();
  }

  fs::path Source() const { return m_Folder.Path() / "Bundles"; }
  // Builds whatever Source() holds at the time, so changed source files have to be written first.
  // The result for version 1 is kept, because tests still need its hashes and manifest name after
  // building version 2.
  tools::BuildResult BuildVersion(int version) {
    tools::BuildResult result =
        tools::BuildBundles({Source(), m_Folder.Path() / "content", version, kPrefix});
    EXPECT_TRUE(result.ok) << result.error;
    if (version == 1) m_Version1 = result;
    return result;
  }
  fs::path ContentFile(int version, const std::string& name) const {
    return m_Folder.Path() / "content" / "AOS" / std::to_string(version) / name;
  }
  Check Run(int version = 1) {
    Check check;
    check.Start(version, m_Server->Address());
    EXPECT_TRUE(test::StepUntil(m_Harness, [&check] { return check.finished; }));
    // Loads read and check their files on worker threads: let the queue run out.
    EXPECT_TRUE(test::StepUntil(m_Harness, [] {
      return PacketManager::Instance()->QueueCount() == 0 &&
             !PacketManager::Instance()->IsDownloading();
    }));
    // Frames in which a surplus result could still arrive and show up in the caller's counts.
    test::StepFrames(m_Harness, 3);
    return check;
  }
  std::vector<std::string> BundleRequests() const {
    std::vector<std::string> paths = m_Server->Requests();
    // Leaves out the list but not the manifest, so a result holds the manifest and the bundles in
    // the order they were asked for.
    std::erase_if(paths, [](const std::string& p) { return p.ends_with("BundleData.json"); });
    return paths;
  }
  void ExpectNothingCachedFor(const std::string& name) {
    EXPECT_FALSE(
        engine::Files::Exists("BundleCache/" + name + "/" + m_Version1.hashes.at(name).ToString()))
        << name;
  }
  void ExpectQueueIdle() {
    EXPECT_EQ(PacketManager::Instance()->QueueCount(), 0u);
    EXPECT_FALSE(PacketManager::Instance()->IsDownloading());
  }

  static size_t CachedFileCount() {
    size_t count = 0;
    const fs::path cache = engine::Files::DataFolder() / "BundleCache";
    // The directory iterator throws on a folder that does not exist, and a run that caches nothing
    // may leave none.
    if (!fs::exists(cache)) return 0;
    for (const auto& entry : fs::recursive_directory_iterator(cache)) {
      count += entry.is_regular_file() ? 1 : 0;
    }
    return count;
  }

  // Declared before m_Server and so destroyed after it: the server's thread has ended by the time
  // the folder it serves is removed.
  test::TempFolder m_Folder;
  int m_SetUps = 0;
  test::Harness m_Harness;
  std::unique_ptr<test::LoopbackContentServer> m_Server;
  tools::BuildResult m_Version1;
};

TEST_F(BundleManagerTest, ColdStartDownloadsEveryBundleWithProgressThenLoadsThem) {
  Check check = Run();
  ASSERT_FALSE(check.results.empty());
  EXPECT_EQ(check.results.front(), Result::NeedToAll);
  // 24 reports, 12 for downloads and 12 for loads.
  EXPECT_EQ(check.Count(Result::ProceedToTheNext), 2u * kBundleCount);
  EXPECT_EQ(check.Count(Result::Error), 0u);
  // 14 requests: the list, the manifest and each of the 12 bundles once.
  EXPECT_EQ(m_Server->Requests().size(), 2u + kBundleCount);

  ASSERT_FALSE(check.downloadProgress.empty());
  EXPECT_EQ(check.downloadProgress.back(), 1.0f);
  for (float p : check.downloadProgress) EXPECT_TRUE(p >= 0.0f && p <= 1.0f) << p;

  auto value = BundleManager::Instance()->LoadBundleObject("Scripts", "Res/Scripts/VALUE.json");
  ASSERT_TRUE(value);
  EXPECT_EQ(std::string(value->begin(), value->end()), R"([{"INDEX": 10000, "VALUE": 5}])");
  EXPECT_EQ(engine::BundleRegistry::Shared().Names().size(), static_cast<size_t>(kBundleCount));
  EXPECT_TRUE(engine::BundleRegistry::Shared().Find("bg")->Find("Res/Textures/BG/Room"));
  EXPECT_EQ(BundleManager::GetCachingBundleInfo(1, m_Version1.manifestName),
            m_Server->Address() + "AOS/1/" + m_Version1.manifestName);
  ExpectQueueIdle();
}

TEST_F(BundleManagerTest, ASecondStartLoadsFromTheCacheAndALoadedSetAsksForNothing) {
  Run();
  Check again = Run();
  // The first run's bundles are still in memory, so a single result ends this check and no load is
  // started.
  EXPECT_EQ(again.results, std::vector<Result>{Result::AlreadyAllExist});

  BundleManager::Instance()->DisposeObject();  // a new process: nothing in memory
  EXPECT_TRUE(engine::BundleRegistry::Shared().Names().empty());
  m_Server->ClearRequests();
  Check warm = Run();
  ASSERT_FALSE(warm.results.empty());
  // Memory is empty but the cache is not: None leads straight to the loads, giving 12 reports
  // instead of 24. The list is the only request, as the manifest comes from the cache too.
  EXPECT_EQ(warm.results.front(), Result::None);
  EXPECT_EQ(warm.Count(Result::ProceedToTheNext), static_cast<size_t>(kBundleCount));
  EXPECT_EQ(m_Server->Requests(), std::vector<std::string>{"AOS/1/BundleData.json"});
  EXPECT_EQ(engine::BundleRegistry::Shared().Names().size(), static_cast<size_t>(kBundleCount));
}

TEST_F(BundleManagerTest, ANewVersionWithOneChangedBundleDownloadsOnlyThatOne) {
  Run();
  WriteSource(Source(), "Scripts/VALUE.json", R"([{"INDEX": 10000, "VALUE": 6}])");
  tools::BuildResult version2 = BuildVersion(2);
  m_Server->ClearRequests();

  Check check = Run(2);
  ASSERT_FALSE(check.results.empty());
  // The other eleven bundles have unchanged hashes and are still loaded from the first run, so
  // they are neither fetched nor loaded again.
  EXPECT_EQ(check.results.front(), Result::NeedToPart);
  EXPECT_EQ(check.Count(Result::ProceedToTheNext), 2u);  // one download, one load
  EXPECT_EQ(BundleRequests(),
            (std::vector<std::string>{"AOS/2/" + version2.manifestName, "AOS/2/scripts"}));
  auto value = BundleManager::Instance()->LoadBundleObject("scripts", "Res/Scripts/VALUE.json");
  ASSERT_TRUE(value);
  EXPECT_EQ(std::string(value->begin(), value->end()), R"([{"INDEX": 10000, "VALUE": 6}])");
  // The update also prunes: the version 1 file of scripts is gone and only the hash named by
  // version 2 is left.
  EXPECT_EQ(engine::Files::List("BundleCache/scripts"),
            std::vector<std::string>{version2.hashes.at("scripts").ToString()});
  EXPECT_FALSE(engine::Files::Exists("BundleCache/" + m_Version1.manifestName))
      << "the old version's manifest is no longer named";
}

TEST_F(BundleManagerTest, AFaultyBundleEndsInErrorWithoutCachingIt) {
  struct Case {
    std::string label;
    std::function<void()> breakIt;
  };
  const std::vector<Case> cases{
      {"server error", [this] { m_Server->SetFault("AOS/1/scripts", Fault::ServerError); }},
      {"truncated", [this] { m_Server->SetFault("AOS/1/scripts", Fault::Truncate); }},
      {"corrupted", [this] { m_Server->SetFault("AOS/1/scripts", Fault::Corrupt); }},
      {"missing", [this] { fs::remove(ContentFile(1, "scripts")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Builds version 1 again and starts a new server with an empty data folder, so neither a fault
    // nor a cached file from one case reaches the next. It has to come before breakIt, which acts
    // on that server and content.
    SetUp();
    c.breakIt();
    Check check = Run();
    EXPECT_EQ(check.results.back(), Result::Error);
    EXPECT_EQ(check.Count(Result::Error), 1u);
    ExpectNothingCachedFor("scripts");
    EXPECT_FALSE(engine::Files::Exists("BundleCache/scripts/.download"));
    ExpectQueueIdle();
    TearDown();
  }
}

TEST_F(BundleManagerTest, ACachedBundleThatFailsToLoadIsClearedAndEndsInError) {
  Run();
  BundleManager::Instance()->DisposeObject();
  const std::string bg = "BundleCache/bg/" + m_Version1.hashes.at("bg").ToString();
  engine::Files::WriteText(bg, "damaged on disk");
  Check check = Run();
  ASSERT_FALSE(check.results.empty());
  // The damaged file still has the right name, so the check counts bg as cached and asks for no
  // download; the damage shows only when the bundle is loaded.
  EXPECT_EQ(check.results.front(), Result::None);
  EXPECT_EQ(check.results.back(), Result::Error);
  // The bundle's whole cache folder goes, so a later check cannot come upon the damaged file
  // again.
  EXPECT_FALSE(engine::Files::Exists("BundleCache/bg"));
  EXPECT_FALSE(engine::BundleRegistry::Shared().Contains("bg"));
  ExpectQueueIdle();
}

TEST_F(BundleManagerTest, ABadListOrManifestEndsInErrorWithoutCachingAnything) {
  const std::string hashOfSomethingElse =
      engine::BundleHash::Of(std::vector<uint8_t>{1}).ToString();
  const std::string list = ContentFile(1, "BundleData.json").string();
  // Gives a list that parses, so a case built with it can fail only on the name or hash passed in.
  auto listWith = [&](const std::string& manifestName, const std::string& hash) {
    return R"({"MANIFEST_NAME": ")" + manifestName + R"(", "HASH": ")" + hash +
           R"(", "BUNDLE_SIZE": {}})";
  };
  const std::vector<std::pair<std::string, std::string>> cases{
      {"hash mismatch", listWith(m_Version1.manifestName, hashOfSomethingElse)},
      {"malformed hash", listWith(m_Version1.manifestName, "xyz")},
      {"manifest name with a path",
       listWith("../" + m_Version1.manifestName, m_Version1.manifestName)},
      {"not JSON", "{ BUNDLE"},
  };
  for (const auto& [label, text] : cases) {
    SCOPED_TRACE(label);
    SetUp();
    // Written after SetUp, which builds version 1 again and would replace a list written earlier.
    std::ofstream(list, std::ios::trunc) << text;
    Check check = Run();
    EXPECT_EQ(check.results, std::vector<Result>{Result::Error});
    // Counts every file under the cache, so a manifest left behind would fail this too.
    EXPECT_EQ(CachedFileCount(), 0u);
    ExpectQueueIdle();
    TearDown();
  }
  SetUp();
  // Here no list arrives at all, and the outcome must be the same single Error.
  m_Server->SetFault("AOS/1/BundleData.json", Fault::ServerError);
  EXPECT_EQ(Run().results, std::vector<Result>{Result::Error});
}

TEST_F(BundleManagerTest, DownloadSizesComeInTheOrderTheDownloadsRun) {
  BundleManager* manager = BundleManager::Instance();
  manager->Initialization(1, true, m_Server->Address());
  std::vector<Result> results;
  manager->ReqBundleData("BundleData.json", false, [&results](Result r) { results.push_back(r); });
  // Stops at the first result without asking for the downloads, so the sizes must be known before
  // a bundle is fetched.
  ASSERT_TRUE(test::StepUntil(m_Harness, [&results] { return !results.empty(); }));
  ASSERT_EQ(results.front(), Result::NeedToAll);

  std::vector<int64_t> expected;
  const auto& sources = tools::BundleSources();
  // Downloads run from the last bundle source to the first, so the expected sizes are collected in
  // reverse.
  for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
    expected.push_back(static_cast<int64_t>(fs::file_size(ContentFile(1, it->bundle))));
  }
  EXPECT_EQ(manager->GetDownloadSizes(), expected);
  double megabytes = 0;
  for (int64_t size : expected) megabytes += static_cast<double>(size) / (1024.0 * 1024.0);
  EXPECT_DOUBLE_EQ(manager->GetDownloadSize(), megabytes);
  // The sound file alone gives 200000 / 1048576 = 0.1907 megabytes, and the rest adds too little
  // to change the second decimal.
  EXPECT_EQ(manager->GetDownloadSizeToString(), "0.19");
}

}  // namespace
