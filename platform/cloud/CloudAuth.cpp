// The cloud client's authentication: guest and provider sign-in, linking, reload, sign-out.
#include <nlohmann/json.hpp>

#include "platform/cloud/BoundedJson.h"

#include "platform/cloud/CloudClient.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Gives an empty string for a non-object, a missing member and a member that is not text alike, so
// callers test one case. The checks run in this order because reading a const document by name
// needs an object that holds the name.
std::string TextMember(const Json& json, const char* name) {
  return json.is_object() && json.contains(name) && json[name].is_string()
             ? json[name].get<std::string>()
             : std::string();
}

std::string CredentialBody(const Credential& credential) {
  Json body{{"provider", credential.provider}, {"credential", credential.token}};
  if (!credential.rawNonce.empty()) body["nonce"] = credential.rawNonce;
  return body.dump();
}

// The record goes in before done runs, so a continuation starts with its own operation already
// logged. The error text reaches done but not the record, and an empty done is allowed.
void Finish(CallLog<CallRecord>& recorder, CallRecord record, const TaskResult& result,
            const TaskContinuation& done) {
  record.reply = result.data;
  record.status = result.status;
  recorder.Record(std::move(record));
  if (done) done(result);
}

TaskResult NoCurrentUser() {
  return {TaskStatus::Faulted, {}, "no user is signed in"};
}

}  // namespace

void CloudClient::SignInAnonymously(TaskContinuation done) {
  SignIn("/auth/guest", "{}", {}, std::move(done));
}

void CloudClient::SignInWithCredential(const Credential& credential, TaskContinuation done) {
  SignIn("/auth/provider", CredentialBody(credential), {{"provider", credential.provider}},
         std::move(done));
}

// The body holds the credential and goes to the backend, while recorded holds the part the log may
// show. On success the session is stored before done runs, so the continuation can already read
// CurrentUserId.
void CloudClient::SignIn(const std::string& path, std::string body, CallPayload recorded,
                         TaskContinuation done) {
  CallRecord record{CallRecord::Kind::Auth, path, std::move(recorded), {}, {}};
  Post(m_Workers, path, std::move(body), false,
       [this, record = std::move(record), done = std::move(done)](const HttpResponse& response) {
         TaskResult result = ResultOf(response);
         if (result.status == TaskStatus::Completed) {
           const Json answer = ParseBoundedJson(result.data);
           Session session{TextMember(answer, "token"), TextMember(answer, "user_id")};
           // A 200 answer with just one of the two texts, such as a token without a user_id, is a
           // fault and leaves the current session as it was.
           if (session.token.empty() || session.userId.empty()) {
             result = {TaskStatus::Faulted, {}, "the backend's answer has no session"};
           } else {
             // The id replaces the answer's body, which keeps the token out of both the result and
             // the record. It is copied before the session is moved from.
             result.data = session.userId;
             SetSession(std::move(session));
           }
         }
         Finish(m_Recorder, record, result, done);
       });
}

void CloudClient::LinkWithCredential(const Credential& credential, TaskContinuation done) {
  CallRecord record{
      CallRecord::Kind::Auth, "/auth/link", {{"provider", credential.provider}}, {}, {}};
  // Without a user no request is made, but the fault is still posted, so done runs on a worker
  // thread here too and not inside the caller's own call.
  if (CurrentUserId().empty()) {
    m_Workers.Post([this, record, done = std::move(done)] {
      Finish(m_Recorder, record, NoCurrentUser(), done);
    });
    return;
  }
  Post(m_Workers, "/auth/link", CredentialBody(credential), true,
       [this, record = std::move(record), done = std::move(done)](const HttpResponse& response) {
         TaskResult result = ResultOf(response);
         if (result.status == TaskStatus::Completed) result.data = CurrentUserId();
         Finish(m_Recorder, record, result, done);
       });
}

void CloudClient::ReloadUser(TaskContinuation done) {
  CallRecord record{CallRecord::Kind::Auth, "/auth/reload", {}, {}, {}};
  // This copy lives on in the continuation: its user id becomes the result, and after a 401 its
  // token tells ForgetSession which session to drop.
  const Session session = CurrentSession();
  if (session.userId.empty()) {
    m_Workers.Post([this, record, done = std::move(done)] {
      Finish(m_Recorder, record, NoCurrentUser(), done);
    });
    return;
  }
  Post(m_Workers, "/auth/reload", "{}", true,
       [this, record = std::move(record), session,
        done = std::move(done)](const HttpResponse& response) {
         TaskResult result = ResultOf(response);
         if (result.status == TaskStatus::Completed) {
           result.data = session.userId;
         } else if (response.outcome == HttpResponse::Outcome::Answered && response.status == 401) {
           // The backend no longer knows the session: the user is signed out, unless another
           // sign-in has replaced the session meanwhile.
           ForgetSession(session.token);
         }
         Finish(m_Recorder, record, result, done);
       });
}

void CloudClient::SignOut() {
  // The token is copied out first because SetSession clears it in memory and, where a session file
  // is set, removes that file. The user is thus signed out locally whatever becomes of the request
  // below.
  const Session session = CurrentSession();
  SetSession({});
  m_Recorder.Record({CallRecord::Kind::Auth, "/auth/signout", {}, {}, TaskStatus::Completed});
  if (session.token.empty()) return;
  // The backend forgets the token; the answer changes nothing here.
  HttpRequest request = MakeRequest("/auth/signout", "{}", false);
  request.post = true;
  // MakeRequest was called without bearer, since the session it would read is already cleared; the
  // header comes from the copy instead.
  request.headers.push_back("Authorization: Bearer " + session.token);
  m_OrderedSends.Post([request = std::move(request)] { Perform(request); });
}

}  // namespace platform
