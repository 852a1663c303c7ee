// The cloud client's analytics events, consent flags and messaging topics.
#include <nlohmann/json.hpp>

#include "platform/cloud/CloudClient.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// The held type decides the JSON type, so the integer 5 is sent as a number and the text "5" as a
// string.
Json ToJson(const EventValue& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

// Text is returned as it is, because dump would put quotes round it; numbers take their JSON form,
// so 5 gives "5".
std::string ToText(const EventValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return ToJson(value).dump();
}

const char* ConsentText(bool granted) {
  return granted ? "granted" : "denied";
}

std::string AnalyticsBody(const std::string& installation, const std::string& name, Json params) {
  return Json{{"installation", installation}, {"name", name}, {"params", std::move(params)}}.dump();
}

}  // namespace

void CloudClient::LogEvent(const std::string& name, const std::vector<EventParameter>& params) {
  CallPayload recorded;
  // Starts as an object, not the default null, so an event without parameters sends an empty
  // object.
  Json sent = Json::object();
  for (const auto& param : params) {
    // Values are kept twice, as text for the record and typed for the backend. When a name
    // repeats, the last value wins in both.
    recorded[param.name] = ToText(param.value);
    sent[param.name] = ToJson(param.value);
  }
  // Consent is checked when the event is logged; one already queued is still sent if consent is
  // withdrawn afterwards.
  if (!m_AnalyticsGranted.load()) {
    m_Recorder.Record(
        {CallRecord::Kind::Analytics, name, std::move(recorded), {}, TaskStatus::Cancelled});
    return;
  }
  SendAnalytics({CallRecord::Kind::Analytics, name, std::move(recorded), {}, {}},
                AnalyticsBody(m_InstallationId, name, std::move(sent)));
}

void CloudClient::SetAnalyticsConsent(bool analyticsStorage, bool adStorage) {
  // Both flags change before the request is queued, so a LogEvent call made after this one follows
  // the new choice.
  m_AnalyticsGranted.store(analyticsStorage);
  m_AdGranted.store(adStorage);
  const CallPayload flags = {{"analytics_storage", ConsentText(analyticsStorage)},
                             {"ad_storage", ConsentText(adStorage)}};
  // This goes straight to SendAnalytics, past the check in LogEvent, so a denial is itself
  // reported to the backend.
  SendAnalytics({CallRecord::Kind::Analytics, "consent", flags, {}, {}},
                AnalyticsBody(m_InstallationId, "consent", Json(flags)));
}

// The record is added when the answer arrives and takes just its status; the reply stays empty,
// and a failed send shows up nowhere else.
void CloudClient::SendAnalytics(CallRecord record, std::string body) {
  Post(m_OrderedSends, "/analytics/event", std::move(body), true,
       [this, record = std::move(record)](const HttpResponse& response) {
         CallRecord ended = record;
         ended.status = ResultOf(response).status;
         m_Recorder.Record(std::move(ended));
       });
}

void CloudClient::SubscribeToTopic(const std::string& topic) {
  SendTopic("subscribe", topic);
}

void CloudClient::UnsubscribeFromTopic(const std::string& topic) {
  SendTopic("unsubscribe", topic);
}

// The action is both the end of the path and the record's name, so "subscribe" posts to
// /messaging/subscribe. No session token goes along; the body names the installation instead.
void CloudClient::SendTopic(const std::string& action, const std::string& topic) {
  const Json body = {{"installation", m_InstallationId}, {"topic", topic}};
  CallRecord record{CallRecord::Kind::Messaging, action, {{"topic", topic}}, {}, {}};
  Post(m_OrderedSends, "/messaging/" + action, body.dump(), false,
       [this, record = std::move(record)](const HttpResponse& response) {
         CallRecord ended = record;
         ended.status = ResultOf(response).status;
         m_Recorder.Record(std::move(ended));
       });
}

}  // namespace platform
