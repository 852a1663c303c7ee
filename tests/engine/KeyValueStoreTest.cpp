/*
 * Exercises the key-value store in memory, in a file and as the process-wide shared instance.
 * Values are written with typed setters and read back with typed getters, which fall back to the
 * caller's default when the key is absent or holds another type. The file tests close and reopen
 * the store between writing and reading, so what they read must have reached the file. A failed
 * open is reported as a null pointer.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Files.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::KeyValueStore;

TEST(KeyValueStoreTest, TypedValuesWithDefaults) {
  auto store = KeyValueStore::OpenInMemory();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("ConfigData", "{}"), "{}");
  EXPECT_EQ(store->GetInt("PlayTime", -1), -1);
  store->SetString("ConfigData", "{\"LOGIN_TYPE\":2}");
  store->SetInt("PlayTime", 120);
  store->SetFloat("Volume", 0.75f);
  EXPECT_EQ(store->GetString("ConfigData"), "{\"LOGIN_TYPE\":2}");
  EXPECT_EQ(store->GetInt("PlayTime"), 120);
  EXPECT_EQ(store->GetFloat("Volume"), 0.75f);
  // Read as another type: the default.
  EXPECT_EQ(store->GetInt("ConfigData", 7), 7);
  EXPECT_EQ(store->GetString("PlayTime", "d"), "d");
  EXPECT_TRUE(store->HasKey("Volume"));
  store->DeleteKey("Volume");
  EXPECT_FALSE(store->HasKey("Volume"));
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("PlayTime"));
  EXPECT_TRUE(store->Save());
}

TEST(KeyValueStoreTest, ValuesSurviveClosingAndReopening) {
  test::TempFolder folder;
  auto file = folder.Path() / "settings.sqlite";
  {
    auto store = KeyValueStore::Open(file);
    ASSERT_TRUE(store);
    store->SetString("Quillmark_Localization", "Korean");
    // Both kinds of quote and a piece of SQL must come back unchanged, so the value cannot be
    // pasted into a statement as text.
    store->SetString("quote", "it's \"odd\"; DROP TABLE entries; --");
    store->SetInt("PlayTime", -5);
    store->SetFloat("Volume", 0.5f);
    store->SetInt("Gone", 1);
    ASSERT_TRUE(store->Save());
    // Gone was already saved once, so this delete has to remove a stored entry and not merely
    // cancel a pending write.
    store->DeleteKey("Gone");
    ASSERT_TRUE(store->Save());
  }
  {
    auto store = KeyValueStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("Quillmark_Localization"), "Korean");
    EXPECT_EQ(store->GetString("quote"), "it's \"odd\"; DROP TABLE entries; --");
    EXPECT_EQ(store->GetInt("PlayTime"), -5);
    EXPECT_EQ(store->GetFloat("Volume"), 0.5f);
    EXPECT_FALSE(store->HasKey("Gone"));
    // Neither this nor the next call is followed by Save, and their order matters: After has to
    // outlive the wipe that precedes it.
    store->DeleteAll();
    store->SetInt("After", 3);
  }  // closing saves what is pending
  auto store = KeyValueStore::Open(file);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->HasKey("PlayTime"));
  EXPECT_EQ(store->GetInt("After"), 3);
}

TEST(KeyValueStoreTest, AFileThatIsNotAStoreIsRefused) {
  test::TempFolder folder;
  std::ofstream(folder.Path() / "bad.sqlite") << "this is not a database file at all, not at all";
  const test::LogCapture quiet;
  EXPECT_EQ(KeyValueStore::Open(folder.Path() / "bad.sqlite"), nullptr);
  // The parent folder does not exist, and opening does not create it.
  EXPECT_EQ(KeyValueStore::Open(folder.Path() / "no-folder" / "x.sqlite"), nullptr);
}

TEST(KeyValueStoreTest, SharedStoreOpensInTheDataFolder) {
  test::TempFolder folder;
  // The data folder is global state, so the old value is kept and put back for the tests that
  // follow.
  auto previous = engine::Files::DataFolder();
  engine::Files::SetDataFolder(folder.Path() / "data");
  ASSERT_TRUE(KeyValueStore::OpenShared());
  KeyValueStore::Shared().SetInt("PlayTime", 9);
  EXPECT_TRUE(KeyValueStore::Shared().Save());
  // Swapping in an empty store proves that the 9 read after the next OpenShared comes from the
  // file and not from memory.
  KeyValueStore::SetShared(KeyValueStore::OpenInMemory());
  EXPECT_FALSE(KeyValueStore::Shared().HasKey("PlayTime"));
  ASSERT_TRUE(KeyValueStore::OpenShared());
  EXPECT_EQ(KeyValueStore::Shared().GetInt("PlayTime"), 9);
  // The shared store is let go before the temporary folder it lives in goes out of scope.
  KeyValueStore::SetShared(nullptr);
  engine::Files::SetDataFolder(previous);
}

}  // namespace
