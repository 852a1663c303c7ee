/*
 * Carries out one HTTP request with libcurl and blocks the calling thread until it is answered,
 * fails, runs out of time or is cancelled. Perform sets up a new handle per call, and libcurl
 * calls back from inside the transfer to store the body and to poll the cancel signal.
 */
#include "platform/cloud/HttpTransport.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform {
namespace {

// libcurl's global setup has to be finished before handles are used; call_once makes threads that
// arrive together wait for it.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The body can arrive in several pieces, hence the append. Returning a different size than was
// offered would make libcurl abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// A non-zero return ends the transfer with CURLE_ABORTED_BY_CALLBACK, which Perform reports as
// Cancelled.
int CheckCancel(void* signal, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const CancelSignal*>(signal)->IsRaised() ? 1 : 0;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

HttpResponse Perform(const HttpRequest& request) {
  InitCurlOnce();
  HttpResponse response;
  // A request cancelled while it was still queued ends here without opening a connection.
  if (request.cancel.IsRaised()) {
    response.outcome = HttpResponse::Outcome::Cancelled;
    return response;
  }
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  std::unique_ptr<curl_slist, CurlDeleter> headers;
  for (const auto& header : request.headers) {
    // Appending returns the head of the same list, so ownership is released first; otherwise reset
    // would free the nodes just extended.
    headers.reset(curl_slist_append(headers.release(), header.c_str()));
  }
  CancelSignal cancel = request.cancel;
  curl_easy_setopt(curl.get(), CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http");
  // Stops libcurl from using signals for timeouts, which would not suit several worker threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
  // Progress reports are off by default, and without them CheckCancel would not be called.
  curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &CheckCancel);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &cancel);
  if (request.post || !request.body.empty()) {
    // Setting this option turns the request into a POST. libcurl keeps the pointer without
    // copying, so the body must stay alive until the transfer ends.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, request.body.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  }
  const CURLcode code = curl_easy_perform(curl.get());
  if (code == CURLE_ABORTED_BY_CALLBACK) {
    response.outcome = HttpResponse::Outcome::Cancelled;
  } else if (code != CURLE_OK) {
    response.outcome = HttpResponse::Outcome::Failed;
    response.error = curl_easy_strerror(code);
  } else {
    // Any HTTP status counts as answered, 404 and 500 included; judging it is left to ResultOf.
    response.outcome = HttpResponse::Outcome::Answered;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
  }
  return response;
}

}  // namespace platform
