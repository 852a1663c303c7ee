#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One HTTP transfer on libcurl's multi interface, advanced without blocking by Poll,
// which the owner calls once per frame on the main thread. Only http and https are
// allowed; certificate checks stay on. The body goes to memory, or to a file when one
// is given. A transfer that ends with a status of 400 or more, or shorter than its
// announced length, fails with an error text.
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
  };

  explicit WebRequest(Options options);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Starts the transfer; false (with the error text) when it cannot start.
  bool Send();
  void Poll();

  bool IsDone() const { return m_Done; }
  const std::string& Error() const { return m_Error; }
  // Received bytes over the announced length; 0 while unknown, 1 once done.
  float Progress() const;
  const std::vector<uint8_t>& Bytes() const { return m_Body; }

 private:
  static size_t OnData(char* data, size_t size, size_t count, void* self);
  bool Configure();
  void Finish(CURLcode result);
  void Fail(std::string error);

  Options m_Options;
  CURL* m_Easy = nullptr;
  CURLM* m_Multi = nullptr;
  curl_slist* m_Headers = nullptr;
  std::string m_PostFields;
  std::FILE* m_File = nullptr;
  std::vector<uint8_t> m_Body;
  std::string m_Error;
  char m_ErrorBuffer[CURL_ERROR_SIZE] = {};
  bool m_Done = false;
};

}  // namespace engine
