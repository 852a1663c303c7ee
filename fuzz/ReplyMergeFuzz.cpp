// Replies of the backend merged into the user-data store, and the server data document.
#include "data/store/DataManager.h"
#include "data/store/ServerDataReader.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/store/KeyValueStore.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
  // The store lives on a scene object; the scene stays for the process, as the game's
  // does (a static one would outlive the object handles it refers to).
  static engine::Scene* scene = new engine::Scene;
  (void)scene;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  DataManager& store = *DataManager::Instance();
  store.SetUserData(text, kLOGIN_TYPE::Guest);
  store.UpdateUserData(text);
  if (std::optional<engine::Json> json = engine::ParseJson(text)) ReadServerData(*json, "Korean");
  return 0;
}
