/*
 * Runs the cloud client's HTTP operations. A request is built on the calling thread, which fixes
 * its token, time limit and cancel generation, and is then posted to a worker pool, where Perform
 * blocks and ResultOf turns the answer into a TaskResult. The session is shared between threads
 * under m_SessionMutex, and changes to it are saved under the same lock.
 */
#include "platform/cloud/CloudClient.h"

#include <openssl/rand.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/cloud/BoundedJson.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kWorkerThreads = 4;

// Twelve bytes become 24 hex digits, high half first: 0x3F gives "3f". The constructor calls this,
// so a new client has a new id.
std::string NewInstallationId() {
  unsigned char bytes[12];
  RAND_bytes(bytes, sizeof bytes);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  for (const unsigned char byte : bytes) {
    id += kDigits[byte >> 4];
    id += kDigits[byte & 0xF];
  }
  return id;
}

// Looks for a text at error.message and checks the type of each level before reading it. A body of
// another shape, or one that is not JSON, falls back to the status, such as "HTTP status 502".
std::string ErrorMessage(const HttpResponse& response) {
  const Json body = ParseBoundedJson(response.body);
  if (body.is_object() && body.contains("error") && body["error"].is_object()) {
    const Json& error = body["error"];
    if (error.contains("message") && error["message"].is_string()) {
      return error["message"].get<std::string>();
    }
  }
  return "HTTP status " + std::to_string(response.status);
}

// Created on first use; both callers hold DefaultMutex for as long as they touch the slot.
std::unique_ptr<CloudClient>& DefaultSlot() {
  static std::unique_ptr<CloudClient> instance;
  return instance;
}

std::mutex& DefaultMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

TaskResult ResultOf(const HttpResponse& response) {
  switch (response.outcome) {
    case HttpResponse::Outcome::Cancelled:
      return {TaskStatus::Cancelled, {}, "cancelled"};
    case HttpResponse::Outcome::Failed:
      return {TaskStatus::Faulted, {}, response.error};
    case HttpResponse::Outcome::Answered:
      break;
  }
  // Success means exactly 200, so even a 204 ends as Faulted.
  if (response.status != 200) return {TaskStatus::Faulted, {}, ErrorMessage(response)};
  return {TaskStatus::Completed, response.body, {}};
}

CloudClient::CloudClient(CloudSettings settings)
    : m_Settings(std::move(settings)),
      m_InstallationId(NewInstallationId()),
      m_TimeLimitMs(m_Settings.callTimeLimit.count()),
      m_Workers(kWorkerThreads) {
  // No lock is taken, as no other thread can know the client yet. A session that cannot be loaded
  // leaves the user signed out.
  if (!m_Settings.sessionFile.empty())
    m_Session = LoadSession(m_Settings.sessionFile).value_or(Session{});
}

// Raising the cancel signal first lets running transfers stop early; otherwise the pools, which
// are destroyed next, could wait for the full time limit.
CloudClient::~CloudClient() {
  CancelAll();
}

CloudClient& CloudClient::DefaultInstance() {
  std::lock_guard lock(DefaultMutex());
  auto& slot = DefaultSlot();
  if (!slot) slot = std::make_unique<CloudClient>(CloudSettings{});
  return *slot;
}

// Replacing the slot destroys the previous client, so a reference taken from DefaultInstance
// earlier must not be used after this.
void CloudClient::ConfigureDefault(CloudSettings settings) {
  std::lock_guard lock(DefaultMutex());
  DefaultSlot() = std::make_unique<CloudClient>(std::move(settings));
}

void CloudClient::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // The empty body makes this a GET, and it carries neither the session token nor the admin key.
  // The check is not recorded.
  HttpRequest request = MakeRequest("/health", {}, false);
  m_Workers.Post([request = std::move(request), done = std::move(done)] {
    const auto result = ResultOf(Perform(request));
    if (done) {
      done(result.status == TaskStatus::Completed ? DependencyStatus::Available
                                                  : DependencyStatus::Unavailable);
    }
  });
}

void CloudClient::CallFunction(const std::string& name, std::optional<CallPayload> payload,
                               TaskContinuation done) {
  // A call without a payload sends data as null, while an empty payload sends an empty object; the
  // record shows an empty map for both.
  Json body = {{"data", nullptr}};
  if (payload) body["data"] = Json(*payload);
  CallRecord record{CallRecord::Kind::Callable, name, payload.value_or(CallPayload{}), {}, {}};
  Post(m_Workers, "/call/" + name, body.dump(), true,
       [this, record = std::move(record), done = std::move(done)](const HttpResponse& response) {
         TaskResult result = ResultOf(response);
         if (result.status == TaskStatus::Completed) {
           const Json reply = ParseBoundedJson(result.data);
           // The result has to be a string that itself holds the reply: "[1,2]" in quotes passes
           // on [1,2], but a bare array or object there is a fault.
           if (reply.is_object() && reply.contains("result") && reply["result"].is_string()) {
             result.data = reply["result"].get<std::string>();
           } else {
             result = {TaskStatus::Faulted, {}, "the backend's answer has no result"};
           }
         }
         // The lambda is not mutable, so its captured record is const and must be copied before
         // the outcome can be filled in.
         CallRecord ended = record;
         ended.reply = result.data;
         ended.status = result.status;
         m_Recorder.Record(std::move(ended));
         if (done) done(result);
       });
}

void CloudClient::SetCallTimeLimit(std::chrono::milliseconds limit) {
  m_TimeLimitMs.store(limit.count());
}

// Requests remember the count at their creation. One built at 3 stops when the counter reads 4,
// while one built afterwards starts at 4 and runs normally.
void CloudClient::CancelAll() {
  m_CancelGeneration.fetch_add(1);
}

void CloudClient::Post(WorkerPool& workers, const std::string& path, std::string body, bool bearer,
                       std::function<void(const HttpResponse&)> answered) {
  // Building the request before it is queued ties it to the session of the moment: a sign-in or
  // sign-out while it waits does not change its token.
  HttpRequest request = MakeRequest(path, std::move(body), bearer);
  request.post = true;
  workers.Post([request = std::move(request), answered = std::move(answered)] {
    answered(Perform(request));
  });
}

HttpRequest CloudClient::MakeRequest(const std::string& path, std::string body, bool bearer) const {
  HttpRequest request;
  request.url = m_Settings.address + path;
  request.body = std::move(body);
  request.headers.push_back("Content-Type: application/json");
  if (bearer) {
    const Session session = CurrentSession();
    if (!session.token.empty()) request.headers.push_back("Authorization: Bearer " + session.token);
  }
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test;
  // other paths go out without the admin key.
  if (path.rfind("/call/", 0) == 0 && !m_Settings.adminKey.empty()) {
    request.headers.push_back("X-Admin-Key: " + m_Settings.adminKey);
  }
  request.timeLimit = std::chrono::milliseconds(m_TimeLimitMs.load());
  // The signal points into this client, so the client must outlive the request.
  request.cancel = CancelSignal{&m_CancelGeneration, m_CancelGeneration.load()};
  return request;
}

// Returns a copy made under the lock, so the token and user id belong to the same sign-in.
CloudClient::Session CloudClient::CurrentSession() const {
  std::lock_guard lock(m_SessionMutex);
  return m_Session;
}

void CloudClient::SetSession(Session session) {
  std::lock_guard lock(m_SessionMutex);
  m_Session = std::move(session);
  // Saving under the lock keeps the file's changes in the same order as those in memory.
  KeepSession();
}

void CloudClient::ForgetSession(const std::string& token) {
  std::lock_guard lock(m_SessionMutex);
  // Comparing and clearing under one lock matters: if a request sent with token A fails after a
  // sign-in stored B, the tokens differ and B stays.
  if (m_Session.token != token) return;
  m_Session = {};
  KeepSession();
}

void CloudClient::KeepSession() {
  if (!m_Settings.sessionFile.empty()) SaveSession(m_Settings.sessionFile, m_Session);
}

std::string CloudClient::CurrentUserId() const {
  return CurrentSession().userId;
}

}  // namespace platform
