/*
 * Sends server data to the backend's callables and turns their asynchronous answers into plain
 * return values. Every request goes through RequestFunction, which flattens the body, starts the
 * call and blocks until it completes. The two uploads then pass the answer to Accepted, which
 * tells a failed call from a refusal by the server. A platform upload may first make a load
 * request to fill in a missing store address.
 */
#include "tools/server_data_upload/ServerDataUploader.h"

#include <fstream>
#include <future>

namespace tools {
namespace {

// The upload callables answer {"ERROR": 0, ...} when they took the data.
bool Accepted(const CallAnswer& answer, std::string& error) {
  if (answer.isError) {
    error = answer.result.empty() ? "the call failed" : answer.result;
    return false;
  }
  const std::optional<engine::Json> reply = engine::ParseJson(answer.result);
  // The default of -1 makes a reply without an ERROR member count as a refusal.
  if (!reply || !reply->is_object() || reply->value("ERROR", -1) != 0) {
    error = "the server refused the data: " + answer.result;
    return false;
  }
  return true;
}

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

ServerDataUploader::ServerDataUploader(std::string address, std::string adminKey) {
  platform::CloudSettings settings;
  settings.address = std::move(address);
  settings.adminKey = std::move(adminKey);
  m_Client = std::make_unique<platform::CloudClient>(std::move(settings));
}

// Without a body the payload stays unset, which is different from an empty one.
CallAnswer ServerDataUploader::RequestFunction(const std::string& name,
                                               const std::optional<engine::Json>& body) {
  std::optional<platform::CallPayload> payload;
  if (body) {
    payload.emplace();
    // The payload holds text only. A string goes in as it is, without quotes, and other values as
    // their JSON text: {"PLATFORM": "AOS", "SERVER_VERSION": 12} becomes AOS and 12.
    for (const auto& [key, value] : body->items())
      (*payload)[key] = value.is_string() ? value.get<std::string>() : engine::DumpJson(value);
  }
  // The completion comes on a client thread; it ends the wait whatever the reply holds, an
  // empty successful reply too.
  std::promise<CallAnswer> answered;
  std::future<CallAnswer> answer = answered.get_future();
  // The callback refers to the local promise, which stays alive because this method does not
  // return before the answer is set.
  m_Client->CallFunction(name, payload, [&answered](const platform::TaskResult& result) {
    const bool failed = result.status != platform::TaskStatus::Completed;
    answered.set_value({failed ? result.error : result.data, failed});
  });
  return answer.get();
}

// A failed call, an empty reply and a reply that is no JSON object all give the same empty result;
// the error text is dropped.
std::optional<engine::Json> ServerDataUploader::ReqLoadServerPlatform() {
  const CallAnswer answer = RequestFunction("onGetServerData", std::nullopt);
  if (answer.isError || answer.result.empty()) return std::nullopt;
  std::optional<engine::Json> platforms = engine::ParseJson(answer.result);
  if (!platforms || !platforms->is_object()) return std::nullopt;
  return platforms;
}

// The node is taken by value because the store address may be filled in before sending.
bool ServerDataUploader::ReqUploadServerPlatform(std::string platform, engine::Json node,
                                                 std::string& error) {
  platform = UpperCase(std::move(platform));
  if (platform != "AOS" && platform != "IOS") {
    error = "the platform must be AOS or IOS";
    return false;
  }
  // An edit without the store address keeps the server's, so an upload never blanks it.
  if (node.value("URL", std::string()).empty()) {
    const std::optional<engine::Json> platforms = ReqLoadServerPlatform();
    // Giving up here is what protects the stored address: going on would send an empty one.
    if (!platforms) {
      error = "cannot read the server's store address";
      return false;
    }
    // A platform the server does not know yet leaves the address empty.
    node["URL"] = platforms->value(platform, engine::Json::object()).value("URL", std::string());
  }
  // DATA is dumped to a string here, so RequestFunction passes it on unchanged.
  const engine::Json body = {{"PLATFORM", platform}, {"DATA", engine::DumpJson(node)}};
  return Accepted(RequestFunction("uploadServerPlatformData", body), error);
}

CallAnswer ServerDataUploader::ReqCheckServerTable(int serverVersion) {
  return RequestFunction("checkServerData", engine::Json{{"SERVER_VERSION", serverVersion}});
}

bool ServerDataUploader::ReqUploadServerTable(int serverVersion,
                                              const std::map<std::string, std::string>& tables,
                                              std::string& error) {
  engine::Json texts = engine::Json::object();
  for (const auto& [name, text] : tables) texts[name] = text;
  // TABLE stays an object here; RequestFunction turns it into text as a whole, with each table's
  // content as a string inside.
  const engine::Json body = {{"SERVER_VERSION", serverVersion}, {"TABLE", texts}};
  return Accepted(RequestFunction("uploadServerData", body), error);
}

std::optional<std::string> ReadAdminKeyFile(const std::string& path) {
  std::ifstream in(path);
  std::string key;
  if (!in || !std::getline(in, key)) return std::nullopt;
  // getline removes just the newline, so a file with Windows line ends would leave '\r' in the
  // key. Blanks at the start are kept.
  while (!key.empty() && (key.back() == '\r' || key.back() == ' ' || key.back() == '\t'))
    key.pop_back();
  if (key.empty()) return std::nullopt;
  return key;
}

}  // namespace tools
