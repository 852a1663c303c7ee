// The player's play time: earlier runs' total in the settings store plus this run's clock.
#include <charconv>

#include "engine/store/KeyValueStore.h"
#include "framework/screens/GameManager.h"
#include "services/analytics/AppEventManager.h"

namespace Quillmark {
namespace {

double ParseSeconds(const std::string& text) {
  double seconds = 0;
  std::from_chars(text.data(), text.data() + text.size(), seconds);
  return seconds;
}

double PlayClock() {
  return GameManager::Instance()->GetPlayTime();
}

}  // namespace

// The clock so far is counted by GetPlayTime; adding it here too would count it twice.
void AppEventManager::Initialization() {
  const std::string stored = engine::KeyValueStore::Shared().GetString(kPLAY_TIME_KEY, "0");
  m_PlayTime = ParseSeconds(stored);
}

double AppEventManager::GetPlayTime() const {
  return m_PlayTime + PlayClock();
}

void AppEventManager::KeepPlayClock() {
  m_PlayTime += PlayClock();
}

void AppEventManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return;
  engine::KeyValueStore& store = engine::KeyValueStore::Shared();
  store.SetString(kPLAY_TIME_KEY, std::to_string(GetPlayTime()));
  store.Save();
}

}  // namespace Quillmark
