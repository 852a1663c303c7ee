/*
 * Reads and writes settings through the shared key-value store. SaveString and SaveInt only set a
 * value, while the JSON Save also calls the store's own Save.
 */
#include "framework/resources/PreferenceManager.h"

#include "engine/core/Log.h"

namespace Quillmark {

void PreferenceManager::SaveString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}

std::string PreferenceManager::LoadString(std::string_view key,
                                          std::string_view defaultValue) const {
  return Store().GetString(key, defaultValue);
}

void PreferenceManager::SaveInt(std::string_view key, int32_t value) {
  Store().SetInt(key, value);
}

int32_t PreferenceManager::LoadInt(std::string_view key, int32_t defaultValue) const {
  return Store().GetInt(key, defaultValue);
}

bool PreferenceManager::HasKey(std::string_view key) const {
  return Store().HasKey(key);
}

// Only Base64 changes the text; MD5 is stored as plain JSON, just like None.
void PreferenceManager::Save(std::string_view key, std::string_view json, kTYPE mode) {
  if (mode == kTYPE::Base64) {
    Store().SetString(key, EncryptManager::Instance()->EncryptBase64(json));
  } else {
    Store().SetString(key, json);
  }
  Store().Save();
}

// The mode must match the one used to save. Plain JSON read as Base64 fails on its "{" and gives
// "{}", whereas Base64 read as None comes back still encoded.
std::string PreferenceManager::Load(std::string_view key, kTYPE mode) const {
  const std::string stored = Store().GetString(key);
  if (stored.empty()) return "{}";
  if (mode != kTYPE::Base64) return stored;
  std::optional<std::string> decoded = EncryptManager::Instance()->DecryptBase64(stored);
  if (!decoded) {
    engine::Log::Error("PreferenceManager: the value under " + std::string(key) +
                       " is not Base64; using defaults");
    return "{}";
  }
  return *decoded;
}

}  // namespace Quillmark
