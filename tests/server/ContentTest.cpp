/*
 * Downloads bundle files from the running backend and checks their bytes, headers and status
 * codes, then repeats this with faults switched on. A fault is added through the admin route and
 * is used up by the next matching content request, so tests fetch once to see the fault and once
 * more to see normal service return.
 */
#include <fstream>

#include "tests/server/BackendFixture.h"

namespace server {
namespace {

constexpr const char* kListPath = "/content/AOS/1/BundleData.json";
constexpr const char* kList = R"({"MANIFEST_NAME":"AOS"})";

class ContentTest : public BackendFixture {
 protected:
  void AddFault(const Json& fault) {
    auto response = Post("/test/fault", fault, "", kAdminKey);
    // These assertions leave only this helper, not the test that called it, but the test is still
    // marked as failed.
    ASSERT_TRUE(response);
    ASSERT_EQ(response->status, 200);
  }
};

TEST_F(ContentTest, ServesFilesWithTheirLength) {
  auto response = m_Client->Get(kListPath);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->body, kList);
  EXPECT_EQ(response->get_header_value("Content-Length"),
            std::to_string(std::string(kList).size()));
  EXPECT_EQ(response->get_header_value("Content-Type"), "application/json");
}

// Files are sent in pieces; a file of several pieces and an odd length arrives byte for byte.
TEST_F(ContentTest, ALargeFileArrivesWhole) {
  std::string bytes(3 * 1024 * 1024 + 17, '\0');
  // The pattern repeats every 251 bytes, which does not line up with pieces of a power-of-two
  // size, so a swapped or repeated piece would show up as a difference.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  std::ofstream(m_Temp.Path() / "content/AOS/1/large.bundle", std::ios::binary) << bytes;
  auto response = m_Client->Get("/content/AOS/1/large.bundle");
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 200);
  // Compared as a bool so that a failure does not print megabytes of data.
  EXPECT_TRUE(response->body == bytes);
}

TEST_F(ContentTest, MissingOrEscapingPathsAre404) {
  // The fixture does have server_data.json two levels above AOS, so a 404 here means the path was
  // refused, not that the file is absent. %2e%2e is ".." in URL encoding.
  for (const char* path : {"/content/AOS/1/missing.json", "/content/AOS/../../server_data.json",
                           "/content/AOS/%2e%2e/%2e%2e/server_data.json", "/content/AOS"}) {
    auto response = m_Client->Get(path);
    ASSERT_TRUE(response) << path;
    EXPECT_EQ(response->status, 404) << path;
  }
}

TEST_F(ContentTest, FailFaultAnswers500Once) {
  // This fault names a path, while the truncate and delay faults below leave it out and still hit
  // the next content request.
  AddFault({{"target", "content"}, {"mode", "fail"}, {"path", "AOS/1/BundleData.json"}});
  EXPECT_EQ(m_Client->Get(kListPath)->status, 500);
  EXPECT_EQ(m_Client->Get(kListPath)->status, 200);
}

TEST_F(ContentTest, TruncateFaultSendsLessThanItAnnounces) {
  AddFault({{"target", "content"}, {"mode", "truncate"}});
  auto response = m_Client->Get(kListPath);
  // The client sees the connection end before the announced length.
  EXPECT_TRUE(!response || response->body.size() < std::string(kList).size());
  EXPECT_EQ(m_Client->Get(kListPath)->body, kList);
}

TEST_F(ContentTest, DelayFaultHoldsTheAnswer) {
  AddFault({{"target", "content"}, {"mode", "delay"}, {"delay_ms", 200}});
  const auto start = std::chrono::steady_clock::now();
  auto response = m_Client->Get(kListPath);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  EXPECT_EQ(response->body, kList);
}

}  // namespace
}  // namespace server
