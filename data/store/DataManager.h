#pragma once

#include <optional>
#include <string_view>

#include "data/store/MergeNotice.h"
#include "data/user/ConfigData.h"
#include "data/user/LoginType.h"
#include "data/user/ServerData.h"
#include "data/user/UserData.h"
#include "engine/core/Event.h"
#include "framework/core/Singleton.h"

// The user-data store: owns the live user document, the server data and the stored
// configuration. Screens and packet builders read the records by reference; nothing may
// keep a copy across a merge.
class DataManager : public Quillmark::SingletonGameObject<DataManager> {
 public:
  // Key of the configuration in the key-value settings store: the record's type name.
  static constexpr std::string_view kCONFIG_DATA_KEY = "ConfigData";

  // Raised once per notice of a merge, in order; the screens and the advert service
  // follow it (the top bar's UpdateUI and UpdateMail, the bag, the lobby, AdsIgnore).
  static inline engine::Event<kMERGE_NOTICE> OnMergeNotice;

  void DisposeObject() override {}

  ::ConfigData& ConfigData() { return m_ConfigData; }
  // Absent until the server data has arrived.
  const std::optional<::ServerData>& ServerData() const { return m_ServerData; }
  ::UserData& UserData() { return m_UserData; }
  // PLATFORM.VERSION.SERVER_VERSION; 0 while there is none.
  int32_t ServerVersion() const;
  bool IsReviewVersion() const;
  bool IsOldVersion() const;

  // A missing or unreadable stored record gives the initial values.
  void LoadConfigData();
  void SaveConfigData();

  // The reply of get_server_data; notices are read in the given language only.
  void SetServerData(std::string_view replyText, std::string_view language);
  // The reply of get_user_data: replaces the whole document and stores the login type.
  void SetUserData(std::string_view replyText, kLOGIN_TYPE loginType);
  // A reply of set_user_data merged into the live document.
  void UpdateUserData(std::string_view replyText);

 private:
  static void Announce(const MergeNotices& notices);
  const PlatformData* Platform() const;

  ::UserData m_UserData;
  std::optional<::ServerData> m_ServerData;
  ::ConfigData m_ConfigData;
};
