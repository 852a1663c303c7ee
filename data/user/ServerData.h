#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

// The server data document (reply of get_server_data).

struct VersionData {
  int32_t VERSION_CODE = 0;  // client version it applies to
  int32_t BUNDLE_VERSION = 0;
  int32_t SERVER_VERSION = 0;
  std::string STATE;
  QM_RECORD(VersionData, VERSION_CODE, BUNDLE_VERSION, SERVER_VERSION, STATE)
};

// A maintenance window the upload tools write; the game does not read it.
struct ServerCheckData {
  std::string FORMAT;
  int64_t STDT = 0;
  int64_t EDDT = 0;
  int32_t TYPE = 0;
  QM_RECORD(ServerCheckData, FORMAT, STDT, EDDT, TYPE)
};

struct PlatformData {
  int32_t ESSENTIAL_VERSION = 0;  // oldest client version allowed
  int32_t REVIEW_VERSION = 0;     // client version under store review
  std::string URL;                // store address of the app
  // The entry of the running client's version; absent when the document has none. Read
  // apart from the document's keyed VERSION object, so not a mapped member.
  std::optional<VersionData> VERSION;
  ServerCheckData CHECK_SERVER;
  QM_RECORD(PlatformData, ESSENTIAL_VERSION, REVIEW_VERSION, URL, CHECK_SERVER)
};

struct NoticeData {
  std::string APP_EVENT;  // replaced on reading by "<language>_<notice key>"
  std::string AOS_URL;
  std::string IOS_URL;
  int64_t STDT = 0;
  int64_t EDDT = 0;
  int32_t ORDER_BY_ASC = 0;
  std::string PLATFORM;
  std::string IMAGE_PATH;
  QM_RECORD(NoticeData, APP_EVENT, AOS_URL, IOS_URL, STDT, EDDT, ORDER_BY_ASC, PLATFORM, IMAGE_PATH)
};

struct ServerData {
  std::vector<NoticeData> NOTICE;
  PlatformData PLATFORM;
  QM_RECORD(ServerData, NOTICE, PLATFORM)
};
