#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/server/BackendFixture.h"

namespace server {
namespace {

// The backend with a clock the test moves and small allowances.
class AbuseLimitsTest : public BackendFixture {
 protected:
  void SetUp() override {
    BackendFixture::SetUp();
    ServerSettings settings = Settings();
    settings.clock = [this] { return m_Now.load(); };
    settings.guestSignUpsPerHour = 2;
    settings.eventsPerMinute = 3;
    settings.maxEventParams = 4;
    settings.maxEventParamsBytes = 200;
    settings.requestReadLimit = std::chrono::milliseconds(300);
    Restart(settings);
  }
  int SignUpStatus() { return Post("/auth/guest", Json::object())->status; }
  int EventStatus(const std::string& token, const Json& params = Json::object()) {
    const Json event{{"installation", "device-1"}, {"name", "Lobby"}, {"params", params}};
    return Post("/analytics/event", event, token)->status;
  }

  std::atomic<std::int64_t> m_Now{kLocalMidnight + kDayMs / 2};
};

TEST_F(AbuseLimitsTest, GuestSignUpsAreCountedPerAddressAndHour) {
  EXPECT_EQ(SignUpStatus(), 200);
  EXPECT_EQ(SignUpStatus(), 200);
  EXPECT_EQ(SignUpStatus(), 429);
  m_Now += 60 * 60'000;
  EXPECT_EQ(SignUpStatus(), 200);
}

TEST_F(AbuseLimitsTest, EventsNeedASessionAndAreBoundedInSizeAndRate) {
  EXPECT_EQ(EventStatus(""), 401);
  EXPECT_EQ(EventStatus("not-a-token"), 401);
  const Account ann = Guest();
  EXPECT_EQ(EventStatus(ann.token, {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}), 400);
  EXPECT_EQ(EventStatus(ann.token, {{"a", std::string(300, 'x')}}), 400);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(EventStatus(ann.token, {{"a", i}}), 200);
  EXPECT_EQ(EventStatus(ann.token), 429);
  EXPECT_EQ(EventStatus(Guest().token), 200) << "each user has an allowance of its own";
  m_Now += 60'000;
  EXPECT_EQ(EventStatus(ann.token), 200);
  const auto events = m_Backend.Service().Events().Events();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].userId, ann.userId);
}

// Refused: answered 413, or cut off before the client could read the answer (the server
// stops reading a refused body and closes, which may reset a client still sending).
bool IsRefused(const httplib::Result& result) {
  return !result || result->status == 413;
}

// A body over the limit is refused however it is sent.
TEST_F(AbuseLimitsTest, ABodyOverTheLimitIsRefusedWithOrWithoutItsLength) {
  const std::string body = Json{{"data", {{"PAD", std::string(128 * 1024, 'x')}}}}.dump();
  EXPECT_TRUE(IsRefused(m_Client->Post("/call/get_server_data", body, "application/json")));
  EXPECT_TRUE(IsRefused(m_Client->Post(
      "/call/get_server_data",
      [&body](std::size_t offset, httplib::DataSink& sink) {
        if (offset < body.size()) {
          sink.write(body.data() + offset, std::min<std::size_t>(4096, body.size() - offset));
        } else {
          sink.done();
        }
        return true;
      },
      "application/json")));
  EXPECT_EQ(m_Client->Get("/health")->status, 200);
}

int ConnectTo(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  return socket;
}

// More clients than the server has workers send their request heads a byte at a time, slowly
// enough that the whole head would take seconds: the server cuts each of them off long before
// its head is complete (at most answering 400), and answers a normal request meanwhile.
TEST_F(AbuseLimitsTest, ClientsDrippingTheirHeadsAreDroppedAndHoldNoWorker) {
  constexpr int kClients = 80;
  const std::string head =
      "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(1000, 'x') + "\r\n\r\n";
  std::atomic<int> cutOff{0};
  std::atomic<int> answered{0};
  std::vector<std::thread> drippers;
  for (int i = 0; i < kClients; ++i) {
    drippers.emplace_back([&, socket = ConnectTo(m_Backend.Port())] {
      std::size_t sent = 0;
      while (sent < head.size() && send(socket, &head[sent], 1, MSG_NOSIGNAL) == 1) {
        ++sent;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      if (sent < head.size()) ++cutOff;
      char answer[16] = {};
      if (recv(socket, answer, sizeof answer - 1, 0) > 0 &&
          std::string(answer).rfind("HTTP/1.1 200", 0) == 0) {
        ++answered;
      }
      close(socket);
    });
  }
  auto normal = std::make_unique<httplib::Client>("127.0.0.1", m_Backend.Port());
  normal->set_read_timeout(10, 0);
  const auto health = normal->Get("/health");
  for (auto& dripper : drippers) dripper.join();
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  EXPECT_EQ(cutOff.load(), kClients);
  EXPECT_EQ(answered.load(), 0);
}

}  // namespace
}  // namespace server
