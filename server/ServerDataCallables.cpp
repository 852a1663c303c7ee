// get_server_data for the game, and the upload tools' callables that maintain it.
#include "server/Backend.h"
#include "server/Callables.h"
#include "server/UserDocument.h"

namespace server {
namespace {

constexpr std::size_t kMaxTableNameLength = 128;

// The HTTP status stays 200; the failure shows only as `ERROR` inside the result text.
Reply ErrorResult(int code) {
  return ResultReply(Json{{"ERROR", code}});
}

// A member that carries JSON either directly or as JSON text.
std::optional<Json> JsonMember(const CallContext& context, const char* name) {
  const auto found = context.data.find(name);
  if (found == context.data.end()) return std::nullopt;
  // A string is taken as JSON text and parsed; a value of another type is returned as it came.
  if (!found->is_string()) return *found;
  return ParseLimitedJson(found->get<std::string>(), context.backend.Settings().maxJsonDepth);
}

// A missing version and an unreadable one both give none, so callers refuse them alike.
std::optional<std::int64_t> ServerVersion(const CallContext& context) {
  const auto found = context.data.find("SERVER_VERSION");
  return found == context.data.end() ? std::nullopt : ReadInteger(*found);
}

constexpr std::string_view kContentPlaceholder = "{CONTENT}";

// Notice pictures stored as "{CONTENT}<path>" point at this server's content folder.
void ExpandNoticePictures(Json& document, const std::string& contentAddress) {
  // Notices are nested by language, then by key. A level that is not an object is passed over,
  // leaving the rest to be expanded.
  const auto notices = document.find("NOTICE");
  if (notices == document.end() || !notices->is_object()) return;
  for (auto& [language, byKey] : notices->items()) {
    if (!byKey.is_object()) continue;
    for (auto& [key, notice] : byKey.items()) {
      std::string path = TextMember(notice, "IMAGE_PATH");
      // Searching back from position 0 can match only at the start, so a placeholder further
      // inside a path is left alone.
      if (path.rfind(kContentPlaceholder, 0) != 0) continue;
      // The two texts are joined with no separator: "{CONTENT}a.png" with the address "X/" becomes
      // "X/a.png".
      notice["IMAGE_PATH"] = contentAddress + path.substr(kContentPlaceholder.size());
    }
  }
}

// The pictures are expanded in a copy made for this reply. The stored document keeps its
// placeholders, so it stays valid when the content address changes.
Reply GetServerData(CallContext& context) {
  Json document = context.backend.ServerData().Document();
  ExpandNoticePictures(document, context.backend.ContentAddress());
  return ResultReply(document);
}

Reply OnGetServerData(CallContext& context) {
  const Json document = context.backend.ServerData().Document();
  return ResultReply(document.value("PLATFORM", Json::object()));
}

Reply UploadServerPlatformData(CallContext& context) {
  const auto platform = TextMember(context.data, "PLATFORM");
  const auto node = JsonMember(context, "DATA");
  // Platform names must match exactly, capitals included. `DATA` becomes the whole new node, so
  // members left out of it are gone afterwards.
  if ((platform != "AOS" && platform != "IOS") || !node || !node->is_object()) {
    return ErrorResult(kErrorBadRequest);
  }
  context.backend.ServerData().ReplacePlatform(platform, *node);
  return ResultReply(Json{{"ERROR", kErrorNone}});
}

Reply CheckServerData(CallContext& context) {
  const auto version = ServerVersion(context);
  if (!version) return ErrorResult(kErrorBadRequest);
  return ResultReply(Json{{"ERROR", kErrorNone},
                          {"SERVER_VERSION", *version},
                          {"TABLE", context.backend.ServerData().TableNames(*version)}});
}

// Each table must be JSON; it is stored as text under its name.
std::optional<std::map<std::string, std::string>> ReadTables(const CallContext& context) {
  const auto tables = JsonMember(context, "TABLE");
  if (!tables || !tables->is_object()) return std::nullopt;
  std::map<std::string, std::string> texts;
  for (const auto& [name, table] : tables->items()) {
    // The limit counts bytes. One bad name or table refuses the whole upload, before anything is
    // stored.
    if (name.empty() || name.size() > kMaxTableNameLength) return std::nullopt;
    if (!table.is_string()) {
      // A table sent as plain JSON is stored in compact form, while one sent as text keeps its
      // exact bytes once it has parsed.
      texts[name] = DumpJson(table);
      continue;
    }
    const auto& text = table.get_ref<const std::string&>();
    if (!ParseLimitedJson(text, context.backend.Settings().maxJsonDepth)) return std::nullopt;
    texts[name] = text;
  }
  return texts;
}

Reply UploadServerData(CallContext& context) {
  const auto version = ServerVersion(context);
  const auto tables = ReadTables(context);
  if (!version || !tables) return ErrorResult(kErrorBadRequest);
  context.backend.ServerData().StoreTables(*version, *tables);
  // `COUNT` is the number of tables in this upload; tables stored earlier for the same version
  // under other names remain.
  return ResultReply(Json{{"ERROR", kErrorNone}, {"COUNT", tables->size()}});
}

}  // namespace

void AddServerDataCallables(std::map<std::string, Callable>& table) {
  // Public: the version gate fetches it before anyone signs in.
  table["get_server_data"] = {CallAccess::Public, &GetServerData};
  // Unlike `get_server_data`, this answers with the `PLATFORM` node alone and needs administrator
  // access.
  table["onGetServerData"] = {CallAccess::Administrator, &OnGetServerData};
  table["uploadServerPlatformData"] = {CallAccess::Administrator, &UploadServerPlatformData};
  table["checkServerData"] = {CallAccess::Administrator, &CheckServerData};
  table["uploadServerData"] = {CallAccess::Administrator, &UploadServerData};
}

}  // namespace server
