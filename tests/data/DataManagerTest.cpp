/*
 * Feeds JSON text to DataManager and checks what the configuration, user and server data hold
 * afterwards. Configuration makes a round trip through the shared key-value store, which the
 * fixture replaces with an in-memory one for each test, while user and server data arrive as
 * literal replies. Merging a change into the user data also raises notices, which a subscription
 * made by the fixture gathers in order. DataManager is a singleton, so a test first loads or sets
 * the state it relies on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/store/DataManager.h"
#include "engine/json/Json.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/Harness.h"

namespace {

class DataManagerTest : public ::testing::Test {
 protected:
  DataManagerTest() {
    // The new store is empty, so a test finds no ConfigData until it saves or writes one itself.
    engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
    connection = DataManager::OnMergeNotice.Subscribe(
        [this](kMERGE_NOTICE notice) { notices.push_back(notice); });
  }

  engine::KeyValueStore& Store() { return engine::KeyValueStore::Shared(); }

  // Members are built in the order written here, so the harness exists before DataManager is first
  // asked for.
  test::Harness harness;
  DataManager& data = *DataManager::Instance();
  MergeNotices notices;
  // The callback writes into `notices`; being declared after it, the connection is destroyed
  // before it.
  engine::Connection connection;
};

TEST_F(DataManagerTest, FreshConfigurationHasItsInitialValuesAndReadsBackEqual) {
  data.LoadConfigData();
  const ConfigData& config = data.ConfigData();
  EXPECT_EQ(config.LOGIN_TYPE, kLOGIN_TYPE::None);
  EXPECT_FLOAT_EQ(config.BGM_VOLUMN, 1.0f);
  EXPECT_FLOAT_EQ(config.SFX_VOLUMN, 1.0f);
  EXPECT_TRUE(config.PUSH);
  EXPECT_TRUE(config.VIBRATION);
  EXPECT_TRUE(config.IS_FIRST_CONNECTION);
  EXPECT_TRUE(config.IS_FIRST_LOGIN);
  EXPECT_EQ(config.LOADING_IMAGE_INDEX, 1);
  EXPECT_FALSE(config.IS_CLEAR_PROLOGUE || config.IS_CHECK_PERMISSION || config.IS_CHECK_POLICY ||
               config.IS_PERSONAL_AD || config.IS_DO_NOT_SELL || config.IS_AGE_RESTRICTED_USER);

  data.SaveConfigData();
  const std::string stored = Store().GetString("ConfigData");
  data.LoadConfigData();
  EXPECT_EQ(engine::DumpJson(data.ConfigData().ToJson()), stored);
  // Compared as text, so even the order of the keys and the form of the numbers must match those
  // of a default ConfigData.
  EXPECT_EQ(stored, engine::DumpJson(ConfigData{}.ToJson()));
}

TEST_F(DataManagerTest, SavedSettingsSurviveAsPlainJsonUnderTheTypeName) {
  data.ConfigData().BGM_VOLUMN = 0.25f;
  data.ConfigData().PUSH = false;
  data.ConfigData().BUNDLE_VERSION = 7;
  data.SaveConfigData();
  std::optional<engine::Json> stored = engine::ParseJson(Store().GetString("ConfigData"));
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["BUNDLE_VERSION"], 7);

  // Wipes the values in memory, so the ones checked below can only have come from the store.
  data.ConfigData() = ConfigData{};
  data.LoadConfigData();
  EXPECT_FLOAT_EQ(data.ConfigData().BGM_VOLUMN, 0.25f);
  EXPECT_FALSE(data.ConfigData().PUSH);
  EXPECT_EQ(data.ConfigData().BUNDLE_VERSION, 7);
}

TEST_F(DataManagerTest, UnreadableStoredConfigurationGivesTheInitialValues) {
  Store().SetString("ConfigData", "not json {");
  // Set to the opposite of the initial value, so that true afterwards proves the load reset the
  // field and did not just leave it alone.
  data.ConfigData().PUSH = false;
  data.LoadConfigData();
  EXPECT_TRUE(data.ConfigData().PUSH);
  // The fallback works field by field. "yes" is no boolean, so PUSH takes its initial true, while
  // the text "0.5" is still read as the number 0.5.
  Store().SetString("ConfigData", R"({"PUSH": "yes", "SFX_VOLUMN": "0.5"})");
  data.LoadConfigData();
  EXPECT_TRUE(data.ConfigData().PUSH);
  EXPECT_FLOAT_EQ(data.ConfigData().SFX_VOLUMN, 0.5f);
}

TEST_F(DataManagerTest, SignInReplacesTheWholeDocumentAndStoresTheLoginType) {
  data.SetUserData(R"({"NAME": "First", "DATE": 30,
                       "ITEM": {"101": {"ITEM_CODE": 101, "QTY": 5}},
                       "STORY": {"1": {"INDEX": 1}}})",
                   kLOGIN_TYPE::Guest);
  ASSERT_EQ(data.UserData().ITEM.size(), 1u);
  // DATE, ITEM and STORY are left out on purpose. They fall back to 0 and empty instead of keeping
  // 30 and the old entries, which sets signing in apart from merging a change.
  data.SetUserData(R"({"NAME": "Second", "MAIL": {}})", kLOGIN_TYPE::Google);
  const UserData& user = data.UserData();
  EXPECT_EQ(user.NAME, "Second");
  EXPECT_EQ(user.DATE, 0);
  EXPECT_TRUE(user.ITEM.empty());
  EXPECT_TRUE(user.STORY.empty());
  EXPECT_EQ(data.ConfigData().LOGIN_TYPE, kLOGIN_TYPE::Google);
  std::optional<engine::Json> stored = engine::ParseJson(Store().GetString("ConfigData"));
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["LOGIN_TYPE"], 2);
}

TEST_F(DataManagerTest, ChangeReplyMergesAndRaisesItsNoticesInOrder) {
  data.SetUserData(R"({"ITEM": {"101": {"ITEM_CODE": 101, "QTY": 5}}})", kLOGIN_TYPE::Guest);
  // Drops whatever signing in raised, so the comparison below sees the notices of the change
  // alone.
  notices.clear();
  data.UpdateUserData(R"({"ITEM": {"101": {"QTY": 50}, "102": {"ITEM_CODE": 102, "QTY": 0}},
                          "MAIL": {"17": null}})");
  // The quantity in a change is the new total, not an amount to add: 5 becomes 50, not 55.
  EXPECT_EQ(data.UserData().ITEM[0].QTY, 50);
  EXPECT_EQ(notices, (MergeNotices{kMERGE_NOTICE::AdsIgnore, kMERGE_NOTICE::TopBarUpdateUI,
                                   kMERGE_NOTICE::BagUpdateUI, kMERGE_NOTICE::TopBarUpdateMail}));
}

TEST_F(DataManagerTest, ReplyThatIsNotAJsonObjectChangesNothing) {
  data.SetUserData(R"({"NAME": "Hana"})", kLOGIN_TYPE::Guest);
  data.UpdateUserData("[1, 2");
  data.UpdateUserData("[]");
  // A sign-in that cannot be read must leave the login type alone too, so Guest stays and Facebook
  // is not stored.
  data.SetUserData("", kLOGIN_TYPE::Facebook);
  EXPECT_EQ(data.UserData().NAME, "Hana");
  EXPECT_EQ(data.ConfigData().LOGIN_TYPE, kLOGIN_TYPE::Guest);
}

// Versions a and c share code 40 and b has 39, which lets a test see both the match and the choice
// between two matches. The IOS node carries 99 so that reading the wrong platform would show.
constexpr const char* kServerData = R"({
  "PLATFORM": {
    "AOS": {"ESSENTIAL_VERSION": 38, "REVIEW_VERSION": 40, "URL": "market://details?id=shelter",
            "CHECK_SERVER": {"FORMAT": "{0}", "STDT": 1, "EDDT": 2, "TYPE": 1},
            "VERSION": {"a": {"VERSION_CODE": 40, "BUNDLE_VERSION": 3, "SERVER_VERSION": 5},
                        "b": {"VERSION_CODE": 39, "BUNDLE_VERSION": 2, "SERVER_VERSION": 4},
                        "c": {"VERSION_CODE": 40, "BUNDLE_VERSION": 4, "SERVER_VERSION": 6}}},
    "IOS": {"ESSENTIAL_VERSION": 99}},
  "NOTICE": {
    "Korean": {"first": {"IMAGE_PATH": "notice/1.png", "ORDER_BY_ASC": 2, "APP_EVENT": "x"},
               "second": {"IMAGE_PATH": "notice/2.png"}},
    "English": {"first": {"IMAGE_PATH": "notice/en1.png"}}}
})";

TEST_F(DataManagerTest, ServerDataTakesTheAndroidNodeAndTheLaterMatchingVersion) {
  EXPECT_FALSE(data.ServerData().has_value());
  EXPECT_EQ(data.ServerVersion(), 0);
  data.SetServerData(kServerData, "Korean");
  ASSERT_TRUE(data.ServerData().has_value());
  const PlatformData& platform = data.ServerData()->PLATFORM;
  EXPECT_EQ(platform.ESSENTIAL_VERSION, 38);
  EXPECT_EQ(platform.URL, "market://details?id=shelter");
  EXPECT_EQ(platform.CHECK_SERVER.EDDT, 2);
  ASSERT_TRUE(platform.VERSION.has_value());
  // Both a and c match version code 40, and the later one wins: bundle 4 and server 6 come from c,
  // where a would give 3 and 5.
  EXPECT_EQ(platform.VERSION->BUNDLE_VERSION, 4);
  EXPECT_EQ(data.ServerVersion(), 6);
  EXPECT_TRUE(data.IsReviewVersion());
  EXPECT_FALSE(data.IsOldVersion());
}

TEST_F(DataManagerTest, NoticesOfTheCurrentLanguageOnlyNamedByLanguageAndKey) {
  data.SetServerData(kServerData, "Korean");
  const std::vector<NoticeData>& notices = data.ServerData()->NOTICE;
  ASSERT_EQ(notices.size(), 2u);
  // The name is built from language and key, and it replaces the "x" that the reply itself carries
  // in APP_EVENT.
  EXPECT_EQ(notices[0].APP_EVENT, "Korean_first");
  EXPECT_EQ(notices[0].ORDER_BY_ASC, 2);
  EXPECT_EQ(notices[1].APP_EVENT, "Korean_second");
  // A language without a node gives no notices: neither another language nor the list from the
  // previous call steps in.
  data.SetServerData(kServerData, "Japanese");
  EXPECT_TRUE(data.ServerData()->NOTICE.empty());
}

TEST_F(DataManagerTest, ServerDataWithoutVersionOrPlatformLeavesThemEmpty) {
  data.SetServerData(R"({"PLATFORM": {"AOS": {"ESSENTIAL_VERSION": 41,
                         "VERSION": {"a": {"VERSION_CODE": 39}}}}})",
                     "Korean");
  // The only version listed has code 39 and does not match, so VERSION stays empty and the server
  // version is 0. The essential version 41 is above the running 40, which makes this one old.
  EXPECT_FALSE(data.ServerData()->PLATFORM.VERSION.has_value());
  EXPECT_TRUE(data.IsOldVersion());
  EXPECT_EQ(data.ServerVersion(), 0);
  // Without a platform node the numbers are 0, not the 41 of the previous reply, so the running
  // version counts as neither old nor under review.
  data.SetServerData(R"({"NOTICE": null})", "Korean");
  EXPECT_EQ(data.ServerData()->PLATFORM.ESSENTIAL_VERSION, 0);
  EXPECT_FALSE(data.ServerData()->PLATFORM.VERSION.has_value());
  EXPECT_FALSE(data.IsOldVersion());
  EXPECT_FALSE(data.IsReviewVersion());
}

}  // namespace
