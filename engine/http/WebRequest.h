#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// One HTTP transfer, run on a thread of its own so it goes at the network's pace and not
// the frame's; the owner reads IsDone and Progress on the main thread, and Bytes and Error
// once done. Destroying an unfinished request cancels it. Only http and https are
// allowed; certificate checks stay on. The body goes to memory, or to a file when one
// is given. A transfer that ends with a status of 400 or more, or shorter than its
// announced length, fails with an error text. A download may be watched as it arrives and
// finished on the transfer's thread (a bundle's hash and commit), so the owner sees it done
// at the first frame after all of it.
class WebRequest {
 public:
  struct Options {
    std::string url;
    // A POST when either is set: a form's fields are form-encoded (a form without fields
    // still posts, with its headers); a body is sent as JSON.
    std::optional<std::vector<std::pair<std::string, std::string>>> formFields;
    std::string jsonBody;
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::filesystem::path> downloadFile;
    // Sees each received chunk on the transfer's thread, before it is stored.
    std::function<void(std::span<const uint8_t>)> onData;
    // Runs on the transfer's thread once the transfer has succeeded (its file closed),
    // before IsDone reads true; an error text it answers fails the request.
    std::function<std::string()> afterTransfer;
  };

  explicit WebRequest(Options options);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Starts the transfer; false (with the error text) when it cannot start.
  bool Send();

  bool IsDone() const { return m_Done.load(std::memory_order_acquire); }
  const std::string& Error() const { return m_Error; }
  // Received bytes over the announced length; 0 while unknown, 1 once done.
  float Progress() const;
  const std::vector<uint8_t>& Bytes() const { return m_Body; }

 private:
  static size_t OnData(char* data, size_t size, size_t count, void* self);
  static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t);
  bool Configure();
  // Worker thread: the whole transfer, then its outcome.
  void Run();
  void Finish(CURLcode result);
  void Fail(std::string error);

  Options m_Options;
  CURL* m_Easy = nullptr;
  curl_slist* m_Headers = nullptr;
  std::string m_PostFields;
  std::FILE* m_File = nullptr;
  std::vector<uint8_t> m_Body;
  std::string m_Error;
  char m_ErrorBuffer[CURL_ERROR_SIZE] = {};
  std::thread m_Worker;
  // The outcome (error, body, file) is complete before m_Done reads true.
  std::atomic<bool> m_Done = false;
  std::atomic<bool> m_Cancelled = false;
  std::atomic<int64_t> m_Received = 0;
  std::atomic<int64_t> m_Total = 0;
};

}  // namespace engine
