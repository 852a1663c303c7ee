#include "engine/http/WebRequest.h"

#include <mutex>

namespace engine {
namespace {

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string FormEncode(CURL* easy, const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string encoded;
  for (const auto& [key, value] : fields) {
    char* k = curl_easy_escape(easy, key.c_str(), static_cast<int>(key.size()));
    char* v = curl_easy_escape(easy, value.c_str(), static_cast<int>(value.size()));
    if (!encoded.empty()) encoded += '&';
    encoded += std::string(k ? k : "") + "=" + (v ? v : "");
    curl_free(k);
    curl_free(v);
  }
  return encoded;
}

}  // namespace

WebRequest::WebRequest(Options options) : m_Options(std::move(options)) {}

WebRequest::~WebRequest() {
  if (m_Multi && m_Easy) curl_multi_remove_handle(m_Multi, m_Easy);
  if (m_Easy) curl_easy_cleanup(m_Easy);
  if (m_Multi) curl_multi_cleanup(m_Multi);
  curl_slist_free_all(m_Headers);
  if (m_File) std::fclose(m_File);
}

bool WebRequest::Send() {
  InitialiseCurlOnce();
  m_Easy = curl_easy_init();
  m_Multi = curl_multi_init();
  if (!m_Easy || !m_Multi) {
    Fail("cannot create the request");
    return false;
  }
  if (!Configure()) return false;
  if (curl_multi_add_handle(m_Multi, m_Easy) != CURLM_OK) {
    Fail("cannot start the request");
    return false;
  }
  Poll();
  return true;
}

bool WebRequest::Configure() {
  if (m_Options.downloadFile) {
    m_File = std::fopen(m_Options.downloadFile->c_str(), "wb");
    if (!m_File) {
      Fail("cannot open the download file");
      return false;
    }
  }
  curl_easy_setopt(m_Easy, CURLOPT_URL, m_Options.url.c_str());
  curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(m_Easy, CURLOPT_ERRORBUFFER, m_ErrorBuffer);
  curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
  curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
  const bool isPost = m_Options.formFields || !m_Options.jsonBody.empty();
  if (m_Options.formFields) {
    m_PostFields = FormEncode(m_Easy, *m_Options.formFields);
  } else if (isPost) {
    m_PostFields = m_Options.jsonBody;
    m_Headers = curl_slist_append(m_Headers, "Content-Type: application/json");
  }
  if (isPost) {
    curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDS, m_PostFields.c_str());
    curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(m_PostFields.size()));
  }
  for (const auto& [key, value] : m_Options.headers) {
    m_Headers = curl_slist_append(m_Headers, (key + ": " + value).c_str());
  }
  if (m_Headers) curl_easy_setopt(m_Easy, CURLOPT_HTTPHEADER, m_Headers);
  return true;
}

size_t WebRequest::OnData(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const size_t length = size * count;
  if (request->m_File) return std::fwrite(data, 1, length, request->m_File);
  request->m_Body.insert(request->m_Body.end(), data, data + length);
  return length;
}

void WebRequest::Poll() {
  if (m_Done || !m_Multi) return;
  int running = 0;
  if (curl_multi_perform(m_Multi, &running) != CURLM_OK) {
    Fail("transfer failed");
    return;
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(m_Multi, &queued)) {
    if (message->msg == CURLMSG_DONE) Finish(message->data.result);
  }
}

void WebRequest::Finish(CURLcode result) {
  if (m_File && std::fclose(std::exchange(m_File, nullptr)) != 0 && result == CURLE_OK) {
    result = CURLE_WRITE_ERROR;
  }
  if (result != CURLE_OK) {
    Fail(m_ErrorBuffer[0] ? m_ErrorBuffer : curl_easy_strerror(result));
    return;
  }
  long status = 0;
  curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400) {
    Fail("HTTP " + std::to_string(status));
    return;
  }
  m_Done = true;
}

void WebRequest::Fail(std::string error) {
  m_Error = std::move(error);
  m_Done = true;
}

float WebRequest::Progress() const {
  if (m_Done) return 1.0f;
  if (!m_Easy) return 0.0f;
  curl_off_t received = 0;
  curl_off_t total = -1;
  curl_easy_getinfo(m_Easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
  curl_easy_getinfo(m_Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  if (total <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(received) / static_cast<double>(total));
}

}  // namespace engine
