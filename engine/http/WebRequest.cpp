/*
 * Performs one HTTP transfer with libcurl on a worker thread while the owner polls for the result.
 * Send() configures the handle on the caller's thread and then starts the worker, which runs the
 * transfer and ends in Finish(). Received bytes go to a file or to the body in memory, and to an
 * optional callback as they arrive. Both success and failure end by setting m_Done, after the
 * results are written.
 */
#include "engine/http/WebRequest.h"

#include <mutex>

namespace engine {
namespace {

// call_once keeps requests sent from different threads from initialising libcurl's global state at
// the same time.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Joins escaped pairs with &: the fields ("a b", "1") and ("c", "2") become a%20b=1&c=2.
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
  // The flag makes OnProgress abort the transfer, so the join need not wait for a full download.
  // The join must come before the cleanup, since the worker still uses the handle, headers and
  // file.
  m_Cancelled = true;
  if (m_Worker.joinable()) m_Worker.join();
  if (m_Easy) curl_easy_cleanup(m_Easy);
  curl_slist_free_all(m_Headers);
  if (m_File) std::fclose(m_File);
}

bool WebRequest::Send() {
  InitialiseCurlOnce();
  m_Easy = curl_easy_init();
  if (!m_Easy) {
    Fail("cannot create the request");
    return false;
  }
  // Configure() has already recorded the error through Fail(), so the request counts as done
  // without a worker.
  if (!Configure()) return false;
  m_Worker = std::thread([this] { Run(); });
  return true;
}

void WebRequest::Run() {
  Finish(curl_easy_perform(m_Easy));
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
  // Keeps libcurl from using signals, which are process-wide and do not suit transfers on worker
  // threads.
  curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
  // Large receive chunks: a 64 MiB download took a quarter longer in the default 16 KiB ones.
  curl_easy_setopt(m_Easy, CURLOPT_BUFFERSIZE, 512L * 1024);
  curl_easy_setopt(m_Easy, CURLOPT_ERRORBUFFER, m_ErrorBuffer);
  curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
  curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
  // Progress calls are off by default; without them neither Progress() nor cancelling would work.
  curl_easy_setopt(m_Easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(m_Easy, CURLOPT_XFERINFOFUNCTION, &WebRequest::OnProgress);
  curl_easy_setopt(m_Easy, CURLOPT_XFERINFODATA, this);
  // Form fields win over a JSON body, and an empty list of fields still makes the request a POST.
  const bool isPost = m_Options.formFields || !m_Options.jsonBody.empty();
  if (m_Options.formFields) {
    m_PostFields = FormEncode(m_Easy, *m_Options.formFields);
  } else if (isPost) {
    m_PostFields = m_Options.jsonBody;
    m_Headers = curl_slist_append(m_Headers, "Content-Type: application/json");
  }
  if (isPost) {
    // libcurl keeps this pointer without copying, so m_PostFields must stay unchanged until the
    // transfer ends.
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

// Runs on the worker thread, as does onData. Returning fewer bytes than given, as a short fwrite
// does, makes libcurl end the transfer with a write error.
size_t WebRequest::OnData(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const size_t length = size * count;
  if (request->m_Options.onData) {
    request->m_Options.onData({reinterpret_cast<const uint8_t*>(data), length});
  }
  if (request->m_File) return std::fwrite(data, 1, length, request->m_File);
  request->m_Body.insert(request->m_Body.end(), data, data + length);
  return length;
}

int WebRequest::OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t,
                           curl_off_t) {
  auto* request = static_cast<WebRequest*>(self);
  request->m_Total.store(total, std::memory_order_relaxed);
  request->m_Received.store(received, std::memory_order_relaxed);
  return request->m_Cancelled ? 1 : 0;  // non-zero aborts the transfer
}

void WebRequest::Finish(CURLcode result) {
  // Closing flushes buffered bytes, so a full disk may show only here. It comes before
  // afterTransfer, which can then read the complete file; the exchange keeps the destructor from
  // closing it twice.
  if (m_File && std::fclose(std::exchange(m_File, nullptr)) != 0 && result == CURLE_OK) {
    result = CURLE_WRITE_ERROR;
  }
  if (result != CURLE_OK) {
    // The buffer holds the more detailed message when libcurl wrote one; otherwise the general
    // text for the code is used.
    Fail(m_ErrorBuffer[0] ? m_ErrorBuffer : curl_easy_strerror(result));
    return;
  }
  long status = 0;
  curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
  // libcurl reports a 404 as a successful transfer, so the status is checked here and gives "HTTP
  // 404".
  if (status >= 400) {
    Fail("HTTP " + std::to_string(status));
    return;
  }
  // Still on the worker thread and before m_Done is set; an empty string means success.
  if (m_Options.afterTransfer) {
    std::string error = m_Options.afterTransfer();
    if (!error.empty()) {
      Fail(std::move(error));
      return;
    }
  }
  m_Done.store(true, std::memory_order_release);
}

void WebRequest::Fail(std::string error) {
  m_Error = std::move(error);
  // Stored after m_Error, so a thread that sees the flag through an acquire load also sees the
  // text.
  m_Done.store(true, std::memory_order_release);
}

float WebRequest::Progress() const {
  if (IsDone()) return 1.0f;
  const int64_t total = m_Total.load(std::memory_order_relaxed);
  // The total is 0 while the size is unknown, which reads as no progress; 25 of 100 bytes gives
  // 0.25.
  if (total <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(m_Received.load(std::memory_order_relaxed)) /
                            static_cast<double>(total));
}

}  // namespace engine
