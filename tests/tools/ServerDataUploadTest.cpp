/*
 * Checks the upload of server data end to end against a backend running inside the test. The
 * fixture writes a key file and starts the backend on a database in a temporary folder. Tests then
 * run the built command-line program, or call the uploader class directly, and read the result
 * back through a cloud client as the game would. The database file outlives a single backend, so a
 * restart shows what was really stored.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <future>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "platform/cloud/CloudClient.h"
#include "server/EmbeddedBackend.h"
#include "tests/support/TempFolder.h"
#include "tools/server_data_upload/PlatformNode.h"
#include "tools/server_data_upload/ServerDataUploader.h"

namespace {

// Given to the backend and written to the key file, so the two agree unless a test passes another
// key.
constexpr const char* kAdminKey = "upload-test-admin-key";
// The address expected from the shipped server data; the uploaded node leaves its own empty.
constexpr const char* kStoreAddress = "market://details?id=com.quillmark.shelter";

// The real backend on a database file, started from the shipped server data, as the makers'
// local backend runs.
class ServerDataUploadTest : public ::testing::Test {
 protected:
  ServerDataUploadTest() {
    m_KeyFile = (m_Folder.Path() / "admin.key").string();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program reads it. Its trailing newline is not part of the backend's key, so the reader has
    // to drop it.
    std::ofstream(m_KeyFile) << kAdminKey << "\n";
    StartBackend();
  }

  // Returns void because ASSERT_TRUE needs that, and is a method of its own because a constructor
  // cannot hold such an assertion. Calling it again reuses the same database path, which is how a
  // test imitates a restart.
  void StartBackend() {
    server::ServerSettings settings;
    settings.databasePath = (m_Folder.Path() / "backend.db").string();
    settings.serverDataFile = QM_SOURCE_DIR "/server/fixtures/server_data.json";
    settings.adminKey = kAdminKey;
    m_Backend = std::make_unique<server::EmbeddedBackend>();
    std::string error;
    ASSERT_TRUE(m_Backend->Start(settings, error)) << error;
  }

  // The server data as the game's start reads it: public, without the key.
  engine::Json GameReadsServerData() const {
    platform::CloudSettings settings;
    settings.address = m_Backend->Address();
    platform::CloudClient game{settings};
    std::promise<std::string> reply;
    game.CallFunction(
        "get_server_data", std::nullopt,
        [&reply](const platform::TaskResult& result) { reply.set_value(result.data); });
    // Waits until the callback has delivered the reply. A reply that does not parse becomes a
    // default Json, so the caller's expectations fail on the values.
    return engine::ParseJson(reply.get_future().get()).value_or(engine::Json());
  }

  // Both required versions, 41 and 42, have an entry with that VERSION_CODE, so the node is
  // accepted as it stands. The empty URL and the missing STATE of 1.0.42 are deliberate: the
  // upload test checks how each is filled in.
  static engine::Json NewVersionNode() {
    return engine::ParseJson(R"({"ESSENTIAL_VERSION": 41, "REVIEW_VERSION": 42, "URL": "",
        "VERSION": {"1.0.41": {"BUNDLE_VERSION": 2, "SERVER_VERSION": 1, "STATE": "Release",
                               "VERSION_CODE": 41},
                    "1.0.42": {"BUNDLE_VERSION": 2, "SERVER_VERSION": 1, "VERSION_CODE": 42}}})")
        .value();
  }

  // Runs the built program; its exit code and everything it printed.
  int RunTool(const std::string& arguments, std::string& output) const {
    // Error output is merged into standard output, so checks on the text cover both. Output is
    // appended, so a test that runs the program twice clears the string in between.
    const std::string command = std::string(QM_SERVER_DATA_UPLOAD) + " --address " +
                                m_Backend->Address() + " --admin-key-file " + m_KeyFile + " " +
                                arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe)) output += chunk.data();
    const int status = ::pclose(pipe);
    // A program ended by a signal has no exit code and gives -1, which no test expects, just as a
    // failed start does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  test::TempFolder m_Folder;
  std::string m_KeyFile;
  std::unique_ptr<server::EmbeddedBackend> m_Backend;
};

TEST_F(ServerDataUploadTest, TheProgramUploadsAPlatformNodeTheNextStartReads) {
  const std::string nodeFile = (m_Folder.Path() / "aos.json").string();
  std::ofstream(nodeFile) << engine::DumpJson(NewVersionNode());
  std::string output;
  // The platform is given in lower case here and read back as AOS below.
  ASSERT_EQ(RunTool("platform aos " + nodeFile, output), 0) << output;
  EXPECT_EQ(output.find(kAdminKey), std::string::npos) << "the key was printed";

  // A new start of the backend on the same database, and of the game.
  m_Backend.reset();
  StartBackend();
  const engine::Json aos = GameReadsServerData()["PLATFORM"]["AOS"];
  EXPECT_EQ(aos["ESSENTIAL_VERSION"], 41);
  EXPECT_EQ(aos["VERSION"]["1.0.41"]["BUNDLE_VERSION"], 2);
  // An entry without a state goes up as a release.
  EXPECT_EQ(aos["VERSION"]["1.0.42"]["STATE"], "Release");
  // VERSION is replaced as a whole, not merged: only the uploaded entries remain.
  EXPECT_FALSE(aos["VERSION"].contains("1.0.40"));
  // The edit had no store address: the server's stays.
  EXPECT_EQ(aos["URL"], kStoreAddress);
  // The uploaded node has no CHECK_SERVER, so this value must come from what the server already
  // held.
  EXPECT_EQ(aos["CHECK_SERVER"]["FORMAT"], "yy-dd HH:MM");
}

TEST_F(ServerDataUploadTest, ANodeWithoutItsEssentialOrReviewVersionIsRefusedUnlessForced) {
  engine::Json node = NewVersionNode();
  // No entry has version code 43, so the review version now points at nothing.
  node["REVIEW_VERSION"] = 43;
  const std::string nodeFile = (m_Folder.Path() / "aos.json").string();
  std::ofstream(nodeFile) << engine::DumpJson(node);
  std::string output;
  EXPECT_EQ(RunTool("platform AOS " + nodeFile, output), 1);
  EXPECT_NE(output.find("review version 43"), std::string::npos) << output;
  // Still the shipped 40, not the node's 41: a refusal writes nothing.
  EXPECT_EQ(GameReadsServerData()["PLATFORM"]["AOS"]["ESSENTIAL_VERSION"], 40);

  output.clear();
  EXPECT_EQ(RunTool("platform AOS " + nodeFile + " --anyway", output), 0) << output;
  EXPECT_EQ(GameReadsServerData()["PLATFORM"]["AOS"]["REVIEW_VERSION"], 43);
}

TEST_F(ServerDataUploadTest, AWrongKeyOrPlatformUploadsNothing) {
  struct Case {
    const char* key;
    const char* platform;
  };
  // Each case has one fault: a wrong key with a known platform, then the right key with an unknown
  // one.
  for (const Case& c : {Case{"not-the-key", "AOS"}, Case{kAdminKey, "WEB"}}) {
    SCOPED_TRACE(std::string(c.key) + " " + c.platform);
    tools::ServerDataUploader uploader(m_Backend->Address(), c.key);
    std::string error;
    EXPECT_FALSE(uploader.ReqUploadServerPlatform(c.platform, NewVersionNode(), error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(GameReadsServerData()["PLATFORM"]["AOS"]["ESSENTIAL_VERSION"], 40);
  EXPECT_FALSE(tools::ReadAdminKeyFile((m_Folder.Path() / "missing.key").string()));
}

TEST_F(ServerDataUploadTest, TablesGoUpUnderTheirNamesAndTheCheckListsThem) {
  const std::string table = (m_Folder.Path() / "ItemTable.json").string();
  std::ofstream(table) << R"([{"INDEX": 1}])";
  std::string output;
  ASSERT_EQ(RunTool("tables 7 " + table, output), 0) << output;
  output.clear();
  // The check has to name the same 7 as the upload to find the table.
  ASSERT_EQ(RunTool("check 7", output), 0) << output;
  EXPECT_NE(output.find("ItemTable"), std::string::npos) << output;
  EXPECT_NE(output.find("isError = false"), std::string::npos) << output;

  const std::string broken = (m_Folder.Path() / "Broken.json").string();
  std::ofstream(broken) << "{not json";
  output.clear();
  EXPECT_EQ(RunTool("tables 7 " + broken, output), 1) << output;
}

}  // namespace
