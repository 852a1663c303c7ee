/*
 * Turns reply texts into the live user document and the server data, keeps the configuration in
 * the key-value store, and answers version questions from the server data. Replies pass ParseReply
 * first, so a text that is not a JSON object is logged and leaves the current data as it was. Both
 * user data methods collect notices while the document changes and raise them through Announce
 * once the change is complete, so receivers find the finished document.
 */
#include "data/store/DataManager.h"

#include <string>
#include <utility>

#include "app/Constants.h"
#include "data/store/ServerDataReader.h"
#include "data/store/UserDocument.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/KeyValueStore.h"

namespace {

std::optional<engine::Json> ParseReply(std::string_view text, std::string_view what) {
  std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !json->is_object()) {
    engine::Log::Error("data: " + std::string(what) + " is not a JSON object, ignored");
    return std::nullopt;
  }
  return json;
}

}  // namespace

const PlatformData* DataManager::Platform() const {
  return m_ServerData ? &m_ServerData->PLATFORM : nullptr;
}

int32_t DataManager::ServerVersion() const {
  const PlatformData* platform = Platform();
  return platform && platform->VERSION ? platform->VERSION->SERVER_VERSION : 0;
}

bool DataManager::IsReviewVersion() const {
  const PlatformData* platform = Platform();
  // Without server data this and IsOldVersion answer false, so neither state is assumed before the
  // reply arrives.
  return platform && platform->REVIEW_VERSION == Constants::kVERSION;
}

bool DataManager::IsOldVersion() const {
  const PlatformData* platform = Platform();
  return platform && Constants::kVERSION < platform->ESSENTIAL_VERSION;
}

void DataManager::LoadConfigData() {
  std::string text = engine::KeyValueStore::Shared().GetString(kCONFIG_DATA_KEY);
  // Reset first, so both early returns below leave initial values rather than those of an earlier
  // load.
  m_ConfigData = ::ConfigData{};
  if (text.empty()) return;
  std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !json->is_object()) {
    engine::Log::Error("data: stored ConfigData is not a JSON object, initial values used");
    return;
  }
  m_ConfigData = ::ConfigData::FromJson(*json);
}

void DataManager::SaveConfigData() {
  engine::KeyValueStore& store = engine::KeyValueStore::Shared();
  store.SetString(kCONFIG_DATA_KEY, engine::DumpJson(m_ConfigData.ToJson()));
  store.Save();
}

void DataManager::SetServerData(std::string_view replyText, std::string_view language) {
  std::optional<engine::Json> root = ParseReply(replyText, "server data");
  if (!root) return;
  m_ServerData = ReadServerData(std::move(*root), language);
}

void DataManager::SetUserData(std::string_view replyText, kLOGIN_TYPE loginType) {
  std::optional<engine::Json> root = ParseReply(replyText, "user data");
  if (!root) return;
  MergeNotices notices;
  m_UserData = ReadUserDocument(std::move(*root), notices);
  Announce(notices);
  m_ConfigData.LOGIN_TYPE = loginType;
  // Writes the whole configuration, not just the login type. Calling this before LoadConfigData
  // would replace the stored record with initial values.
  SaveConfigData();
}

void DataManager::UpdateUserData(std::string_view replyText) {
  std::optional<engine::Json> root = ParseReply(replyText, "change reply");
  if (!root) return;
  MergeNotices notices;
  ApplyChangeReply(m_UserData, std::move(*root), notices);
  Announce(notices);
}

void DataManager::Announce(const MergeNotices& notices) {
  for (kMERGE_NOTICE notice : notices) OnMergeNotice.Raise(notice);
}
