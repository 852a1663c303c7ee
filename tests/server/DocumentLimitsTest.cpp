#include "server/UserDocument.h"
#include "tests/server/BackendFixture.h"

namespace server {
namespace {

constexpr std::size_t kMaxBytes = 4096;
constexpr std::size_t kMaxMembers = 200;

// A packet that adds `count` members under "BAG", each holding `padding` bytes of text.
std::string BagPacket(const std::string& prefix, int count, std::size_t padding) {
  Json bag = Json::object();
  for (int i = 0; i < count; ++i) bag[prefix + std::to_string(i)] = std::string(padding, 'x');
  return DumpJson(Json{{"BAG", bag}});
}

struct GrowthCase {
  const char* name;
  int members;          // per packet
  std::size_t padding;  // bytes of each member's text
};

class DocumentLimitsTest : public BackendFixture, public ::testing::WithParamInterface<GrowthCase> {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    ServerSettings settings = Settings();
    settings.maxDocumentBytes = kMaxBytes;
    settings.maxDocumentMembers = kMaxMembers;
    Restart(settings);
    ann = Guest();
    CallOk("get_user_data",
           {{"UUID", ann.userId}, {"LOCAL_DT", std::to_string(kLocalMidnight)}, {"WRITER", "run"}},
           ann);
  }
  Json Change(int sequence, const std::string& packet) {
    return CallOk("set_user_data",
                  {{"UUID", ann.userId},
                   {"DT", "0"},
                   {"PACKET", packet},
                   {"WRITER", "run"},
                   {"SEQ", std::to_string(sequence)}},
                  ann);
  }

  Account ann;
};

// Packets that each fit are applied until the next would push the document past a limit: that
// one is refused whole, also when it is sent again with its number, and the document keeps
// every earlier change; a small change still applies after it.
TEST_P(DocumentLimitsTest, AChangeThatWouldPassALimitIsRefusedWhole) {
  const GrowthCase& growth = GetParam();
  int sequence = 0;
  Json reply;
  std::string refused;
  do {
    refused = BagPacket("p" + std::to_string(sequence), growth.members, growth.padding);
    reply = Change(++sequence, refused);
  } while (reply.value("ERROR", -1) == 0 && sequence < 100);
  ASSERT_GT(sequence, 1) << "the first packet fits";
  EXPECT_EQ(reply.value("ERROR", -1), kErrorDocumentTooLarge);
  EXPECT_EQ(Change(sequence, refused).value("ERROR", -1), kErrorDocumentTooLarge)
      << "the refused change's number was not used up";

  const Json document = GetUserData(ann, kLocalMidnight);
  const std::string last = "p" + std::to_string(sequence - 1);
  EXPECT_TRUE(document["BAG"].contains("p" + std::to_string(sequence - 2) + "0"));
  EXPECT_FALSE(document["BAG"].contains(last + "0")) << "nothing of the refused packet stays";
  EXPECT_LE(DumpJson(document).size(), kMaxBytes);
  EXPECT_EQ(Change(sequence + 1, R"({"NAME":"ann"})").value("ERROR", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Limits, DocumentLimitsTest,
                         ::testing::Values(GrowthCase{"Bytes", 2, 700},
                                           GrowthCase{"Members", 40, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace server
