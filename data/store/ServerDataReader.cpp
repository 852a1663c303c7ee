/*
 * Splits the server document before any record is parsed. The Android node, its version map and
 * the notices are moved out first, so each FromJson sees only what is left. The matching version
 * and the notices are then added to the parsed record.
 */
#include "data/store/ServerDataReader.h"

#include <string>
#include <utility>

#include "app/Constants.h"

namespace {

using engine::Json;

// Erases the member it returns, so a second call for the same name gives JSON null, as does a
// missing name or a non-object.
Json Take(Json& object, std::string_view name) {
  if (!object.is_object()) return Json();
  auto it = object.find(name);
  if (it == object.end()) return Json();
  Json taken = std::move(*it);
  object.erase(it);
  return taken;
}

void ReadVersions(const Json& versions, PlatformData& platform) {
  if (!versions.is_object()) return;
  for (const auto& [key, entry] : versions.items()) {
    VersionData version = VersionData::FromJson(entry);
    // If several entries match, the last one stays.
    if (version.VERSION_CODE == Constants::kVERSION) platform.VERSION = version;
  }
}

// ParseToNoticeData: only the member of the current language is read.
void ReadNotices(Json notices, std::string_view language, std::vector<NoticeData>& list) {
  Json ofLanguage = Take(notices, language);
  if (!ofLanguage.is_object()) return;
  for (const auto& [key, entry] : ofLanguage.items()) {
    NoticeData notice = NoticeData::FromJson(entry);
    // Language "en" and key "5" give "en_5".
    notice.APP_EVENT = std::string(language) + "_" + key;
    list.push_back(std::move(notice));
  }
}

}  // namespace

ServerData ReadServerData(Json root, std::string_view language) {
  Json platforms = Take(root, "PLATFORM");
  Take(platforms, "IOS");
  Json node = Take(platforms, "AOS");
  Json versions = Take(node, "VERSION");
  Json notices = Take(root, "NOTICE");

  ServerData data = ServerData::FromJson(root);
  // Must come before ReadVersions, because this assignment replaces the whole platform record,
  // VERSION included.
  data.PLATFORM = PlatformData::FromJson(node);
  ReadVersions(versions, data.PLATFORM);
  ReadNotices(std::move(notices), language, data.NOTICE);
  return data;
}
