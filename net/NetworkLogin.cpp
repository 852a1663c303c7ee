/*
 * Signs the player in and then loads the user document. ReqLogin starts the provider's sign-in,
 * ResLogin stops at a failure or goes on to queue get_user_data, and a good reply fills the store
 * and restarts the clocks. Success and failure alike end in a kLOGIN_RESULT sent out through
 * NotifyTitle.
 */
#include <chrono>
#include <string>

#include "data/store/DataManager.h"
#include "framework/core/BindToOwner.h"
#include "framework/screens/GameManager.h"
#include "framework/util/TimeExtension.h"
#include "net/NetworkManager.h"
#include "services/analytics/AppEventManager.h"

namespace {

using Quillmark::FirebaseManager;
using kAUTH_STATE = FirebaseManager::kAUTH_STATE;

// The device's clock: the only time not taken from the server clock.
int64_t DeviceLocalTime() {
  using namespace std::chrono;
  using Quillmark::TimeExtension;
  return TimeExtension::ParseToLocalEpoch(time_point_cast<milliseconds>(system_clock::now()));
}

}  // namespace

void NetworkManager::ReqLogin(kLOGIN_TYPE type) {
  // Kept until the reply arrives, because SetUserData needs the login type together with the
  // document.
  m_LoginType = type;
  auto answer = Quillmark::BindToOwner(*this, [this](kAUTH_STATE state) { ResLogin(state); });
  FirebaseManager* firebase = FirebaseManager::Instance();
  switch (type) {
    case kLOGIN_TYPE::Google:
      firebase->SignInWithGoogle(answer);
      break;
    case kLOGIN_TYPE::Facebook:
      firebase->SignInWithFacebook(answer);
      break;
    case kLOGIN_TYPE::GameCenter:
      firebase->SignInWithGameCenter(answer);
      break;
    case kLOGIN_TYPE::Apple:
      firebase->SignInWithApple(answer);
      break;
    // Any type without its own case signs in as a guest.
    default:
      firebase->SignInGuest(answer);
      break;
  }
}

void NetworkManager::ResLogin(kAUTH_STATE state) {
  if (state != kAUTH_STATE::Success) {
    NotifyTitle(kLOGIN_RESULT::SignInFailure);
    return;
  }
  RequestUserData();
}

void NetworkManager::RequestUserData() {
  // Fetching the document makes this run the writer whose numbered changes the backend applies.
  auto payload = [writer = WriterId()]() -> CloudRequest::Payload {
    // LOCAL_DT is read when the queue sends the call, not when the request is added; the writer id
    // is captured beforehand.
    return platform::CallPayload{{"LOCAL_DT", std::to_string(DeviceLocalTime())},
                                 {"UUID", FirebaseManager::Instance()->GetUUID()},
                                 {"WRITER", writer}};
  };
  // The callback holds a Ref rather than a bare pointer and does nothing once the manager is gone.
  const engine::Ref<NetworkManager> self(this);
  AddRequest(RequestFunction(
      "get_user_data", std::move(payload), [self](const std::string& reply, bool isError) {
        NetworkManager* manager = self.Get();
        if (!manager) return;
        if (isError) {
          manager->NotifyTitle(kLOGIN_RESULT::SignInFailure);
          return;
        }
        DataManager::Instance()->SetUserData(reply, manager->m_LoginType);
        // The document's DT was stamped just now: the server clock counts from here.
        Quillmark::GameManager* registry = Quillmark::GameManager::Instance();
        // The DT and the tick change together, before success is announced, so a listener that
        // asks for the current time gets the new pair.
        registry->ClearTick();
        Quillmark::AppEventManager::Instance()->KeepPlayClock();
        registry->ClearPlayTime();
        manager->NotifyTitle(kLOGIN_RESULT::SignInSuccess);
      }));
}

void NetworkManager::NotifyTitle(kLOGIN_RESULT result) {
  Quillmark::GameManager::Instance()->NotifyAll(result);
}
