/*
 * Runs one table of names through both IsAllowedPlayerName and a live set_user_data call, so that
 * the rule and what the backend stores cannot drift apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "server/PlayerName.h"
#include "server/UserDocument.h"
#include "tests/server/BackendFixture.h"

namespace server {
namespace {

class PlayerNameTest : public BackendFixture {};

TEST_F(PlayerNameTest, TheStoredNameKeepsToTheCharactersAndLengthTheGameAllows) {
  struct Case {
    const char* name;
    bool isStored;
  };
  // Length counts characters, not bytes: the pass ends at 12, and the two Hangul syllables take
  // six bytes in UTF-8. Escapes keep these bytes independent of the source file's encoding.
  const Case cases[] = {
      {"Ann", true},
      {"Survivor2024", true},              // 12 characters
      {"\xEA\xB9\x80\xEC\xB2\xA0", true},  // two Hangul syllables
      {"\xE3\x84\xB1\xE3\x85\x8E", true},  // two compatibility jamo
      {"Survivor20245", false},            // 13 characters
      {"Ann Lee", false},
      {"Ann-Lee", false},
      {"Jos\xC3\xA9", false},  // accented letter
      {"<b>Ann</b>", false},
      {"Ann\"}", false},
      {"\xF0\x9F\x98\x80", false},  // outside the basic plane
  };
  const Account ann = Guest();
  GetUserData(ann, kLocalMidnight);
  SetUserData(ann, R"({"NAME":"Before"})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsAllowedPlayerName(c.name), c.isStored);
    // Building the packet through Json escapes the quote in a name such as Ann"}, so the name rule
    // refuses it and not the packet parser.
    const Json reply = SetUserData(ann, Json{{"NAME", c.name}}.dump());
    EXPECT_EQ(reply.value("ERROR", -1), c.isStored ? kErrorNone : kErrorBadRequest);
    EXPECT_EQ(GetUserData(ann, kLocalMidnight)["NAME"],
              c.isStored ? std::string(c.name) : "Before");
    // Puts the known name back, so that a refused name in the next row is compared with "Before"
    // and not with the last accepted name.
    SetUserData(ann, R"({"NAME":"Before"})");
  }
}

}  // namespace
}  // namespace server
