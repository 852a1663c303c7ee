/*
 * Runs backend calls one at a time from a queue whose head is the call in progress. Update starts
 * the head when m_IsRequest is clear; RunRequest sends it and waits for a reply or the deadline;
 * FinishRequest then either runs the callback and lets ResultRequest remove the head, or keeps it
 * for a retry. m_IsRequest stays set from the start until that removal or until the player
 * confirms the retry, so no second request starts meanwhile.
 */
#include "net/NetworkManager.h"

#include <cstdio>
#include <random>
#include <utility>

#include "engine/core/Scene.h"
#include "framework/core/BindToOwner.h"
#include "framework/core/WorkerResult.h"
#include "framework/popup/PopupManager.h"
#include "framework/widgets/UIBaseNetworkProgress.h"

namespace {

constexpr int32_t kNETWORK_ERROR_TEXT = 1806;

// A good reply is a JSON object whose "ERROR" is 0; an empty or unreadable reply is a
// failure, so the wait never ends in success with nothing to act on.
bool IsGoodReply(const std::string& reply) {
  if (reply.empty()) return false;
  const std::optional<engine::Json> json = engine::ParseJson(reply);
  return json && json->is_object() && !NetworkManager::IsResultError(reply);
}

std::string NewWriterId() {
  std::random_device entropy;
  // Two 8-digit hex numbers and the terminator: 16 + 1.
  char text[17];
  std::snprintf(text, sizeof text, "%08x%08x", entropy(), entropy());
  return text;
}

}  // namespace

void NetworkManager::AddRequest(std::shared_ptr<CloudRequest> request) {
  if (request) m_RequestQueue.push_back(std::move(request));
}

std::shared_ptr<CloudRequest> NetworkManager::RequestFunction(
    std::string functionName, std::function<CloudRequest::Payload()> payload,
    CloudRequest::Callback callback) {
  auto request = std::make_shared<CloudRequest>();
  request->FunctionName = std::move(functionName);
  request->MakePayload = std::move(payload);
  request->OnResult = std::move(callback);
  return request;
}

platform::CloudClient& NetworkManager::FunctionsInstance() {
  // Looked up on first use, and again after DisposeObject has cleared it.
  if (!m_Functions) m_Functions = &platform::CloudClient::DefaultInstance();
  return *m_Functions;
}

void NetworkManager::DisposeObject() {
  m_Functions = nullptr;
}

void NetworkManager::Update() {
  if (m_IsRequest || m_RequestQueue.empty()) return;
  m_IsRequest = true;
  SetBusy(true);
  StartTask(RunRequest(m_RequestQueue.front()));
}

engine::Task NetworkManager::RunRequest(std::shared_ptr<CloudRequest> request) {
  // Each attempt gets its own holder, shared with the reply callback, so a late reply to an
  // earlier attempt can't be taken for this one's.
  auto holder = std::make_shared<Quillmark::WorkerResult<platform::TaskResult>>();
  CloudRequest::Payload payload = request->MakePayload ? request->MakePayload() : std::nullopt;
  FunctionsInstance().CallFunction(
      request->FunctionName, std::move(payload),
      [holder](const platform::TaskResult& result) { holder->Post(result); });
  const double deadline = Now() + m_RequestTimeLimit;
  engine::WaitUntil ready(
      [this, holder, deadline] { return holder->Ready() || Now() >= deadline; });
  co_await ready;
  // A reply that arrives after the deadline finds nobody reading the holder.
  const std::optional<platform::TaskResult> result =
      holder->Ready() ? std::optional(holder->Take()) : std::nullopt;
  // No reply by the deadline, a failed call and a bad body all count as the same error, and the
  // reply passed on is then empty.
  const bool isError = !result || IsError(*result) || !IsGoodReply(result->data);
  FinishRequest(*request, isError ? std::string() : result->data, isError);
}

void NetworkManager::FinishRequest(const CloudRequest& request, const std::string& reply,
                                   bool isError) {
  // Checked before the owner, so a request marked for retry is kept even when its screen has
  // closed.
  if (isError && request.IsRetryOnFailure) {
    WaitForRetry();
    return;
  }
  // The head is still queued while its callback runs, so a request added there goes behind it and
  // ResultRequest removes the right one; the overlay then stays busy without a gap.
  if (request.OnResult && !request.IsOwnerClosed()) request.OnResult(reply, isError);
  ResultRequest();
}

void NetworkManager::ResultRequest() {
  m_RequestQueue.pop_front();
  if (m_RequestQueue.empty()) SetBusy(false);
  m_IsRequest = false;
}

void NetworkManager::WaitForRetry() {
  // The head stays where it is and nothing behind it starts; the overlay makes way for the
  // popup. Confirming lets the next frame send the head again.
  SetBusy(false);
  NetworkErrorPopup(Quillmark::BindToOwner(*this, [this] { m_IsRequest = false; }));
}

void NetworkManager::NetworkErrorPopup(std::function<void()> callback) {
  Quillmark::PopupManager::Instance()->ShowPopup(kNETWORK_ERROR_TEXT, true, std::move(callback));
}

void NetworkManager::SetBusy(bool busy) {
  using Quillmark::UIBaseNetworkProgress;
  if (auto* overlay = GetScene().FindObjectOfType<UIBaseNetworkProgress>(true)) {
    overlay->UpdateState(UIBaseNetworkProgress::kSOURCE::RequestQueue, busy);
  }
}

const std::string& NetworkManager::WriterId() {
  // Made on first use, then kept for as long as the manager lives.
  if (m_WriterId.empty()) m_WriterId = NewWriterId();
  return m_WriterId;
}

double NetworkManager::Now() const {
  return GetScene().GetTime().RealtimeSinceStartup();
}
