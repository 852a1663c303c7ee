/*
 * Sends the calls that load the server data and change the user document, and feeds their replies
 * into DataManager. A change is wrapped in a payload function, counted as pending, queued with
 * retry on failure and merged by UpdateUserData before its callback runs. The tick clock restarts
 * after the data is stored, because the current time is the document's stamp plus the seconds
 * counted since.
 */
#include <string>
#include <utility>

#include "data/store/DataManager.h"
#include "engine/core/Log.h"
#include "framework/core/BindToOwner.h"
#include "framework/screens/GameManager.h"
#include "framework/text/LocalizationSettings.h"
#include "net/NetworkManager.h"

namespace {

// False for text that does not parse, for JSON that is not an object and for a DT that is not a
// number.
bool CarriesDocumentTime(std::string_view replyText) {
  const std::optional<engine::Json> json = engine::ParseJson(replyText);
  return json && json->is_object() && json->contains("DT") && (*json)["DT"].is_number();
}

}  // namespace

void NetworkManager::ReqGetServerData(std::function<void(bool)> callback) {
  AddRequest(RequestFunction(
      "get_server_data", nullptr,
      [callback = std::move(callback)](const std::string& reply, bool isError) {
        if (!isError) {
          DataManager::Instance()->SetServerData(
              reply, Quillmark::LocalizationSettings::Instance().GetCurrentLanguage());
          Quillmark::GameManager::Instance()->ClearTick();
        }
        if (callback) callback(!isError);
      }));
}

void NetworkManager::ReqSetUserData(engine::Json packet, std::function<void()> callback) {
  // The number stays with the change through its retries, so an attempt the queue gave up on
  // that lands late is refused by the backend instead of undoing the changes after it.
  auto payload = [packet = std::move(packet), writer = WriterId(),
                  sequence = ++m_ChangeSequence]() -> CloudRequest::Payload {
    // UUID and DT are read each time this function runs, while packet, writer and sequence were
    // fixed when it was made.
    return platform::CallPayload{{"UUID", Quillmark::FirebaseManager::Instance()->GetUUID()},
                                 {"DT", std::to_string(DataManager::Instance()->UserData().DT)},
                                 {"PACKET", engine::DumpJson(packet)},
                                 {"WRITER", writer},
                                 {"SEQ", std::to_string(sequence)}};
  };
  ++m_PendingChanges;
  auto request = RequestFunction(
      "set_user_data", std::move(payload),
      Quillmark::BindToOwner(*this, [this, callback = std::move(callback)](const std::string& reply,
                                                                           bool /*isError*/) {
        // Before the callback, so it may send the next change.
        --m_PendingChanges;
        UpdateUserData(reply, callback);
      }));
  // A failure goes to the retry popup, which is why the callback above ignores its error flag.
  request->IsRetryOnFailure = true;
  AddRequest(std::move(request));
}

bool NetworkManager::IsChangeRefused(std::string_view request) const {
  if (!IsChangePending()) return false;
  engine::Log::Warning(std::string(request) +
                       ": refused, an earlier change still waits for its reply");
  return true;
}

void NetworkManager::UpdateUserData(std::string_view replyText,
                                    const std::function<void()>& callback) {
  DataManager::Instance()->UpdateUserData(replyText);
  // Without a new DT the ticks must run on: with DT 1000000 and 5 seconds counted the time is
  // 1005000, and a restart would set it back to 1000000.
  if (CarriesDocumentTime(replyText)) Quillmark::GameManager::Instance()->ClearTick();
  if (callback) callback();
}
