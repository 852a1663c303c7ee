/*
 * Checks how command-line arguments become ServerSettings: all flags together, the defaults, and
 * arguments that must be refused. Parsing returns no settings on failure and puts the reason in
 * the error text. The secrets are the one part read from a file, which the first test writes into
 * a temporary folder.
 */
#include "server/ServerSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace server {
namespace {

TEST(ServerSettingsTest, ReadsEveryFlag) {
  test::TempFolder temp;
  const auto secrets = (temp.Path() / "secrets.json").string();
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // parser opens it.
  std::ofstream(secrets) << R"({"ADMIN_KEY":"k","PROVIDERS":{"Google":"g","Apple":"a"}})";
  const char* argv[] = {"shelter-server", "--database", "db.sqlite", "--server-data",
                        "sd.json",        "--content",  "out",       "--secrets",
                        secrets.c_str(),  "--port",     "8123",      "--test-mode"};
  std::string error;
  // Twelve counts the program name, five flags with a value each, and --test-mode, which takes
  // none.
  const auto settings = ParseServerArguments(12, argv, error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->databasePath, "db.sqlite");
  EXPECT_EQ(settings->serverDataFile, "sd.json");
  EXPECT_EQ(settings->contentFolder, "out");
  EXPECT_EQ(settings->adminKey, "k");
  EXPECT_EQ(settings->providerSecrets.at("Apple"), "a");
  EXPECT_EQ(settings->port, 8123);
  EXPECT_TRUE(settings->testMode);
}

TEST(ServerSettingsTest, DefaultsAreSafe) {
  const char* argv[] = {"shelter-server"};
  std::string error;
  const auto settings = ParseServerArguments(1, argv, error);
  ASSERT_TRUE(settings);
  // A bare start keeps its data in memory, has no administrator and leaves test mode off; each of
  // these has to be asked for.
  EXPECT_EQ(settings->databasePath, ":memory:");
  EXPECT_TRUE(settings->adminKey.empty());
  EXPECT_FALSE(settings->testMode);
  EXPECT_EQ(settings->port, 0);
  EXPECT_EQ(settings->workerThreads, kServerWorkerThreads);
}

TEST(ServerSettingsTest, BadFlagsAreReported) {
  // The "s" stands in the program name's place. 70000 is above the highest port, 65535, and the
  // second case ends where the flag's value should follow.
  const std::vector<std::vector<const char*>> cases = {{"s", "--port", "70000"},
                                                       {"s", "--port"},
                                                       {"s", "--bogus", "1"},
                                                       {"s", "--secrets", "/no/such/file"}};
  for (const auto& argv : cases) {
    std::string error;
    EXPECT_FALSE(ParseServerArguments(static_cast<int>(argv.size()), argv.data(), error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace server
