// A process killed while it writes leaves every store openable, with every write it had
// committed still there.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/bundle/BundleCache.h"
#include "engine/io/Files.h"
#include "engine/store/KeyValueStore.h"
#include "server/Database.h"
#include "server/DocumentStore.h"
#include "server/Schema.h"
#include "tests/kill/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace test {
namespace {

constexpr int kKILL_POINTS = 4;
// Only bounds a child that is not killed; the kill comes after 40 acknowledgements at the latest.
constexpr int kMAX_WRITES = 100000;

// Seeded kill points: after how many acknowledged writes each child is killed.
std::vector<int> KillPoints(unsigned seed) {
  std::mt19937 random(seed);
  // Starting at 1 means that a run which reaches its kill point has a last acknowledged number for
  // the tests to use.
  std::uniform_int_distribution<int> after(1, 40);
  std::vector<int> points;
  for (int i = 0; i < kKILL_POINTS; ++i) points.push_back(after(random));
  return points;
}

std::string Key(int number) {
  return "key-" + std::to_string(number);
}

TEST(KillTest, TheSettingsStoreKeepsEveryAcknowledgedSave) {
  for (const int killAfter : KillPoints(21)) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.sqlite";
    const std::vector<int> acknowledged = RunUntilKilled(
        [&file](const Acknowledge& ack) {
          auto store = engine::KeyValueStore::Open(file);
          if (!store) return;
          for (int i = 1; i <= kMAX_WRITES; ++i) {
            store->SetInt(Key(i), i);
            // Saved together with the numbered key, so "last" names the newest write that reached
            // the file.
            store->SetString("last", std::to_string(i));
            // Acknowledged only after Save reports success, because the parent treats each
            // acknowledged number as a promise that the write is kept.
            if (store->Save()) ack(i);
          }
        },
        killAfter);
    auto reopened = engine::KeyValueStore::Open(file);
    ASSERT_NE(reopened, nullptr) << "killed after " << killAfter;
    // The fallback -1 is not a number the child writes, so a lost key fails the comparison.
    for (const int number : acknowledged) EXPECT_EQ(reopened->GetInt(Key(number), -1), number);
    // Greater is allowed: the child may die after a save but before its acknowledgement. With 12
    // as the last acknowledged number, the file may already say 13.
    EXPECT_GE(std::stoi(reopened->GetString("last", "0")), acknowledged.back());
  }
}

// Seeding with the number lets the parent rebuild the same 64 KiB for comparison without receiving
// them from the child.
std::vector<uint8_t> BundleBytes(int number) {
  std::vector<uint8_t> bytes(64 * 1024);
  std::mt19937 random(number);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  return bytes;
}

// Names repeat every eight numbers: 1 and 9 both give "bundle1" with different bytes. The checks
// below still expect each acknowledged number to be readable by its own hash, so a later bundle of
// the same name must not displace an earlier one.
std::string BundleName(int number) {
  return "bundle" + std::to_string(number % 8);
}

TEST(KillTest, TheBundleCacheHoldsOnlyWholeCheckedBundles) {
  for (const int killAfter : KillPoints(22)) {
    TempFolder folder;
    // Set before the fork, so the child inherits the folder that the parent reads afterwards.
    engine::Files::SetDataFolder(folder.Path());
    const std::vector<int> acknowledged = RunUntilKilled(
        [](const Acknowledge& ack) {
          for (int i = 1; i <= kMAX_WRITES; ++i) {
            const std::vector<uint8_t> bytes = BundleBytes(i);
            const auto file = engine::BundleCache::TemporaryFile(BundleName(i));
            // WriteBytes is handed a path relative to the data folder, so the temporary file's
            // path is converted first.
            if (!file ||
                !engine::Files::WriteBytes(
                    std::filesystem::relative(*file, engine::Files::DataFolder()).string(), bytes))
              return;
            std::string error;
            const engine::BundleHash hash = engine::BundleHash::Of(bytes);
            if (engine::BundleCache::CommitDownload(BundleName(i), hash, hash, *file, error))
              ack(i);
          }
        },
        killAfter);
    for (const int number : acknowledged) {
      const std::vector<uint8_t> bytes = BundleBytes(number);
      const auto cached =
          engine::BundleCache::ReadChecked(BundleName(number), engine::BundleHash::Of(bytes));
      EXPECT_FALSE(cached.stale) << "bundle " << number << ", killed after " << killAfter;
      EXPECT_EQ(cached.bytes, bytes) << "bundle " << number << ", killed after " << killAfter;
    }
    // The write under way when the child died is whole or absent.
    const int next = acknowledged.back() + 1;
    const auto partial = engine::BundleCache::ReadChecked(
        BundleName(next), engine::BundleHash::Of(BundleBytes(next)));
    // Only staleness is checked, since an absent bundle is as acceptable here as a whole one.
    EXPECT_FALSE(partial.stale);
  }
}

TEST(KillTest, TheBackendDatabaseKeepsEveryCommittedChange) {
  // Child and parent open the store with the same limits, so the record is read back under the
  // terms it was written with.
  const server::DocumentStore::Limits limits{1 << 22, 1 << 20};
  for (const int killAfter : KillPoints(23)) {
    TempFolder folder;
    const std::string path = (folder.Path() / "backend.sqlite").string();
    const std::vector<int> acknowledged = RunUntilKilled(
        [&](const Acknowledge& ack) {
          server::Database db(path);
          server::CreateSchema(db);
          server::DocumentStore documents(db, limits);
          for (int i = 1; i <= kMAX_WRITES; ++i) {
            // Each update adds one key to the same document, so a lost or half-applied change
            // shows up as a missing key in the final record.
            if (documents.Update("player", [i](server::DocumentStore::Record& record) {
                  record.body[Key(i)] = i;
                }))
              ack(i);
          }
        },
        killAfter);
    server::Database db(path);
    // Runs a second time on a database that already has its tables, so creating the schema must
    // tolerate existing ones.
    server::CreateSchema(db);
    auto check = db.Prepare("PRAGMA integrity_check");
    EXPECT_EQ(check.FirstColumnTexts(), std::vector<std::string>{"ok"});
    server::DocumentStore documents(db, limits);
    const auto record = documents.Read("player");
    ASSERT_TRUE(record.has_value()) << "killed after " << killAfter;
    for (const int number : acknowledged) EXPECT_EQ(record->body.value(Key(number), -1), number);
  }
}

}  // namespace
}  // namespace test
