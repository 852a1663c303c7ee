/*
 * Exercises sessions and identities over HTTP: guest and provider sign-in, linking a provider to a
 * guest, and signing out. The token returned by a sign-in is what later requests carry, and the
 * backend compares the session's user with the one a request names. A missing or invalid session
 * is answered with status 401, while a wrong user in a callable comes back as an error inside a
 * normal answer.
 */
#include "tests/server/BackendFixture.h"

namespace server {
namespace {

class AuthTest : public BackendFixture {};

TEST_F(AuthTest, CallablesNeedAValidSession) {
  Json result;
  EXPECT_EQ(Call("get_user_data", {{"UUID", "x"}, {"LOCAL_DT", "0"}}, "", result), 401);
  EXPECT_EQ(Call("get_user_data", {{"UUID", "x"}, {"LOCAL_DT", "0"}}, "forged-token", result), 401);
}

TEST_F(AuthTest, AUuidOtherThanTheCallersIsRefusedWithAnError) {
  const Account ann = Guest();
  const Account bob = Guest();
  SetUserData(bob, R"({"NAME":"bob"})");
  // One set of fields serves all three callables. The packet would rename bob to "ann", so the
  // final read of his name shows that the write was refused as well as reported.
  for (const char* name : {"get_user_data", "set_user_data", "set_user_active_dt"}) {
    const Json result = CallOk(
        name,
        {{"UUID", bob.userId}, {"LOCAL_DT", "0"}, {"DT", "0"}, {"PACKET", R"({"NAME":"ann"})"}},
        ann);
    EXPECT_NE(result.value("ERROR", 0), 0) << name;
  }
  EXPECT_EQ(GetUserData(bob, kLocalMidnight)["NAME"], "bob");
}

TEST_F(AuthTest, ProviderSignInFindsTheSameAccountAgain) {
  const Json body = {{"provider", "Google"}, {"credential", GoogleCredential("ann")}};
  auto first = Post("/auth/provider", body);
  auto second = Post("/auth/provider", body);
  ASSERT_TRUE(first && second);
  ASSERT_EQ(first->status, 200);
  const Json one = Json::parse(first->body);
  const Json two = Json::parse(second->body);
  EXPECT_EQ(one["user_id"], two["user_id"]);
  // Both sign-ins reach one account, but each opens a session with a token of its own.
  EXPECT_NE(one["token"], two["token"]);
}

TEST_F(AuthTest, UncheckedIdentitiesAreRefused) {
  // In turn: a credential whose last part is not a valid signature, a bare subject with no
  // credential, and a correctly signed Google credential presented as Facebook's.
  for (const Json& body :
       {Json{{"provider", "Google"}, {"credential", "Google.ann.1.00"}},
        Json{{"provider", "Google"}, {"subject", "ann"}},
        Json{{"provider", "Facebook"}, {"credential", GoogleCredential("ann")}}}) {
    auto response = Post("/auth/provider", body);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 401) << body.dump();
  }
}

TEST_F(AuthTest, LinkingMakesTheProviderAccountSignInToTheGuest) {
  const Account guest = Guest();
  const Json link = {{"provider", "Google"}, {"credential", GoogleCredential("ann")}};
  auto linked = Post("/auth/link", link, guest.token);
  ASSERT_TRUE(linked);
  EXPECT_EQ(linked->status, 200);
  EXPECT_EQ(Json::parse(linked->body)["providers"], Json::array({"Google"}));

  // The credential that was linked now signs in by itself and leads to the guest's user id, not to
  // a new account.
  auto signedIn = Post("/auth/provider", link);
  EXPECT_EQ(Json::parse(signedIn->body)["user_id"], guest.userId);

  // A provider identity belongs to one account, so a second guest gets a conflict. Without a
  // session there is no account to link to, hence 401.
  const Account other = Guest();
  auto taken = Post("/auth/link", link, other.token);
  EXPECT_EQ(taken->status, 409);
  EXPECT_EQ(Post("/auth/link", link)->status, 401);
}

TEST_F(AuthTest, SignOutEndsTheSession) {
  const Account guest = Guest();
  // The reload before signing out proves that the token worked, so the later 401s come from the
  // sign-out.
  EXPECT_EQ(Post("/auth/reload", Json::object(), guest.token)->status, 200);
  EXPECT_EQ(Post("/auth/signout", Json::object(), guest.token)->status, 200);
  EXPECT_EQ(Post("/auth/reload", Json::object(), guest.token)->status, 401);
  Json result;
  EXPECT_EQ(Call("get_user_data", {{"UUID", guest.userId}, {"LOCAL_DT", "0"}}, guest.token, result),
            401);
}

}  // namespace
}  // namespace server
