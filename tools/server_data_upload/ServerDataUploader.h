#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "platform/cloud/CloudClient.h"

namespace tools {

// A callable's answer: the reply's data as text, or an error.
struct CallAnswer {
  std::string result;
  bool isError = false;
};

// The makers' uploads of the server data: the platform nodes (versions, review version,
// store address, version list) and the server copies of the design tables, through the
// backend's administrator callables.
class ServerDataUploader {
 public:
  ServerDataUploader(std::string address, std::string adminKey);

  // Calls a callable with the node as its JSON body and waits for the answer.
  CallAnswer RequestFunction(const std::string& name, const std::optional<engine::Json>& body);

  // The server's platform object ("AOS", "IOS"); none when the call fails.
  std::optional<engine::Json> ReqLoadServerPlatform();
  // Uploads one platform's node (the name in any case); `error` says why it failed.
  bool ReqUploadServerPlatform(std::string platform, engine::Json node, std::string& error);
  // The server's table names of that version, as the server answers them.
  CallAnswer ReqCheckServerTable(int serverVersion);
  bool ReqUploadServerTable(int serverVersion, const std::map<std::string, std::string>& tables,
                            std::string& error);

 private:
  std::unique_ptr<platform::CloudClient> m_Client;
};

// Reads the administrator key from the first line of a file; none when unreadable or empty.
std::optional<std::string> ReadAdminKeyFile(const std::string& path);

}  // namespace tools
