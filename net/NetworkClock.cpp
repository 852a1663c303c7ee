/*
 * Answers time questions by feeding ServerClock the user document's DT and the registry's tick, so
 * the device's clock is not read here; the local time and both differences start from
 * GetCurrentUTCTime.
 */
#include "data/store/DataManager.h"
#include "framework/screens/GameManager.h"
#include "net/NetworkManager.h"
#include "net/ServerClock.h"

namespace {

double TickSeconds() {
  const Quillmark::GameManager* registry = Quillmark::GameManager::Instance();
  // Without a registry the tick counts as 0, as the DT does without a store.
  return registry ? registry->GetTick() : 0.0;
}

int64_t DocumentDT() {
  DataManager* store = DataManager::Instance();
  return store ? store->UserData().DT : 0;
}

}  // namespace

int64_t NetworkManager::GetCurrentUTCTime() const {
  return ServerClock::CurrentUTCTime(DocumentDT(), TickSeconds());
}

int64_t NetworkManager::GetCurrentLocalTime() const {
  return ServerClock::ToLocalTime(GetCurrentUTCTime());
}

float NetworkManager::GetPastSec(int64_t dt) const {
  return ServerClock::PastSec(dt, GetCurrentUTCTime());
}

float NetworkManager::GetRemainSec(int64_t dt) const {
  return ServerClock::RemainSec(dt, GetCurrentUTCTime());
}
