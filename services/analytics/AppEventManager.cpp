#include "services/analytics/AppEventManager.h"

#include <charconv>

#include "engine/store/KeyValueStore.h"
#include "framework/screens/GameManager.h"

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

void AppEventManager::Initialization() {
  const std::string stored = engine::KeyValueStore::Shared().GetString(kPLAY_TIME_KEY, "0");
  m_PlayTime = ParseSeconds(stored) + PlayClock();
}

double AppEventManager::GetPlayTime() const {
  return m_PlayTime + PlayClock();
}

void AppEventManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return;
  engine::KeyValueStore& store = engine::KeyValueStore::Shared();
  store.SetString(kPLAY_TIME_KEY, std::to_string(GetPlayTime()));
  store.Save();
}

}  // namespace Quillmark
