/*
 * Covers the data that the backend serves to every client and the callables with which an
 * administrator replaces it. Reading through get_server_data needs no sign-in, while uploads and
 * their checks need the administrator key. Content problems in an upload come back as a nonzero
 * ERROR with HTTP status 200; a missing or wrong key gives 403. The last two tests start a backend
 * of their own to check its start settings.
 */
#include "tests/server/BackendFixture.h"

namespace server {
namespace {

class ServerDataTest : public BackendFixture {
 protected:
  // Sends no user token, so access rests on the key alone. The key comes before the result here
  // but after it in Call.
  int AdminCall(const std::string& name, const Json& data, const std::string& key, Json& result) {
    return Call(name, data, "", result, key);
  }
};

TEST_F(ServerDataTest, ServerDataNeedsNoSignInAndPointsNoticesAtTheContent) {
  Json result;
  ASSERT_EQ(Call("get_server_data", nullptr, "", result), 200);
  EXPECT_EQ(result["PLATFORM"]["AOS"]["ESSENTIAL_VERSION"], 40);
  // The expected path is built from the address the running backend reports, because clients load
  // the image from there.
  EXPECT_EQ(result["NOTICE"]["English"]["a"]["IMAGE_PATH"],
            m_Backend.ContentAddress() + "Notice/a.png");
}

TEST_F(ServerDataTest, UploadCallablesNeedTheAdministratorKey) {
  const Account guest = Guest();
  for (const char* name :
       {"onGetServerData", "uploadServerPlatformData", "checkServerData", "uploadServerData"}) {
    Json result;
    EXPECT_EQ(AdminCall(name, Json::object(), "", result), 403) << name;
    EXPECT_EQ(AdminCall(name, Json::object(), "wrong-key", result), 403) << name;
    // A signed-in user without the key is refused too: a user's token gives no upload rights.
    EXPECT_EQ(Call(name, Json::object(), guest.token, result), 403) << name;
  }
}

TEST_F(ServerDataTest, UploadedPlatformNodeIsServed) {
  const Json node = Json::parse(R"({"ESSENTIAL_VERSION":41,"REVIEW_VERSION":42,"URL":"new",
      "VERSION":{"1.0.41":{"BUNDLE_VERSION":2,"SERVER_VERSION":1,"STATE":"Review","VERSION_CODE":41}}})");
  Json result;
  // DATA is the node as JSON text, not as a nested object. Its ESSENTIAL_VERSION is 41 where the
  // served data had 40, so the last read shows that the upload takes effect without a restart.
  ASSERT_EQ(AdminCall("uploadServerPlatformData", {{"PLATFORM", "AOS"}, {"DATA", node.dump()}},
                      kAdminKey, result),
            200);
  EXPECT_EQ(result["ERROR"], 0);
  ASSERT_EQ(AdminCall("onGetServerData", nullptr, kAdminKey, result), 200);
  EXPECT_EQ(result["AOS"].dump(), node.dump());
  ASSERT_EQ(Call("get_server_data", nullptr, "", result), 200);
  EXPECT_EQ(result["PLATFORM"]["AOS"]["ESSENTIAL_VERSION"], 41);

  // One upload names an unknown platform and the other sends an array where an object is needed.
  for (const Json& bad : {Json{{"PLATFORM", "WIN"}, {"DATA", node.dump()}},
                          Json{{"PLATFORM", "AOS"}, {"DATA", "[1]"}}}) {
    ASSERT_EQ(AdminCall("uploadServerPlatformData", bad, kAdminKey, result), 200);
    EXPECT_NE(result["ERROR"], 0) << bad.dump();
  }
}

TEST_F(ServerDataTest, UploadedTablesAreListedByServerVersion) {
  Json result;
  // Each table is JSON text inside an object that is itself sent as text, so the contents are
  // encoded twice.
  const Json tables = {{"ITEM", R"([{"INDEX":1}])"}, {"STATE", "[]"}};
  ASSERT_EQ(AdminCall("uploadServerData", {{"SERVER_VERSION", "3"}, {"TABLE", tables.dump()}},
                      kAdminKey, result),
            200);
  EXPECT_EQ(result["COUNT"], 2);
  ASSERT_EQ(AdminCall("checkServerData", {{"SERVER_VERSION", "3"}}, kAdminKey, result), 200);
  EXPECT_EQ(result["TABLE"], Json::array({"ITEM", "STATE"}));
  // Tables are kept per version: nothing was uploaded for version 4, so its list is empty and not
  // an error.
  ASSERT_EQ(AdminCall("checkServerData", {{"SERVER_VERSION", "4"}}, kAdminKey, result), 200);
  EXPECT_TRUE(result["TABLE"].empty());
  ASSERT_EQ(
      AdminCall("uploadServerData", {{"SERVER_VERSION", "3"}, {"TABLE", R"({"ITEM":"not json"})"}},
                kAdminKey, result),
      200);
  EXPECT_NE(result["ERROR"], 0);
}

// Without a configured key nobody is an administrator, not even a caller with an empty key, which
// a plain comparison would take as a match.
TEST(ServerDataStartTest, NoAdministratorKeyRefusesEveryUpload) {
  EmbeddedBackend backend;
  std::string error;
  ASSERT_TRUE(backend.Start(ServerSettings{}, error)) << error;
  EXPECT_FALSE(backend.Service().IsAdministrator(""));
  EXPECT_FALSE(backend.Service().IsAdministrator("anything"));
}

TEST(ServerDataStartTest, AnUnreadableServerDataFileStopsTheStart) {
  ServerSettings settings;
  settings.serverDataFile = "/no/such/server_data.json";
  EmbeddedBackend backend;
  std::string error;
  EXPECT_FALSE(backend.Start(settings, error));
  EXPECT_NE(error.find("server data"), std::string::npos);
}

}  // namespace
}  // namespace server
