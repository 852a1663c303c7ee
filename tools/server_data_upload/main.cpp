// server_data_upload --address URL --admin-key-file FILE platform AOS|IOS NODE.json [--anyway]
// server_data_upload --address URL --admin-key-file FILE tables SERVER_VERSION TABLE.json...
// server_data_upload --address URL --admin-key-file FILE check SERVER_VERSION
// Uploads the server data through the backend's administrator callables. The key is read
// from the file so that it never shows in the process list, and it is never printed.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/server_data_upload/PlatformNode.h"
#include "tools/server_data_upload/ServerDataUploader.h"

namespace {

// The command line sorted by form: options by name without the leading "--", and the remaining
// words in order, the command itself first.
struct Arguments {
  std::map<std::string, std::string> options;
  std::vector<std::string> words;
  bool anyway = false;
};

// Options may stand before, between or after the words. "--address U check 7" gives options
// {address: U} and words {check, 7}. A repeated option keeps its last value.
Arguments ParseArguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--anyway") {
      // Tested before the general case, since this flag takes no value and would otherwise swallow
      // the next argument.
      arguments.anyway = true;
    } else if (word.starts_with("--") && i + 1 < argc) {
      // The next argument is taken as the value even when it starts with "--" itself. An option at
      // the very end has no value and lands among the words, where it usually spoils the word
      // count and leads to the usage text.
      arguments.options[word.substr(2)] = argv[++i];
    } else {
      arguments.words.push_back(word);
    }
  }
  return arguments;
}

std::optional<int> ReadNumber(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number in the range of int: "12" and "-3" pass, while "", "12a" and
  // "+5" do not.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, an
// unreadable one gives nothing.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Returns the exit status, so a caller can report and leave in one statement. Status 1 means the
// work failed, 2 in main means wrong usage.
int Fail(const std::string& message) {
  std::fprintf(stderr, "server_data_upload: %s\n", message.c_str());
  return 1;
}

// What is checked, printed and sent is the rebuilt node, not the file's own text, so members that
// BuildPlatformNode does not know never reach the server.
int UploadPlatform(tools::ServerDataUploader& uploader, const std::string& platform,
                   const std::string& nodeFile, bool anyway) {
  const std::optional<std::string> text = ReadFile(nodeFile);
  const std::optional<engine::Json> edited = text ? engine::ParseJson(*text) : std::nullopt;
  if (!edited || !edited->is_object()) return Fail("cannot read the platform node " + nodeFile);
  const engine::Json node = tools::BuildPlatformNode(*edited);
  // --anyway lifts this version check alone; an unreadable node or a wrong platform name still
  // fails.
  if (const std::string invalid = tools::CheckValidVersion(platform, node);
      !invalid.empty() && !anyway) {
    return Fail(invalid + "; give --anyway to upload it all the same");
  }
  std::printf("Upload Json : %s\n", engine::DumpJson(node).c_str());
  std::string error;
  if (!uploader.ReqUploadServerPlatform(platform, node, error)) return Fail(error);
  std::printf("uploaded the %s node\n", platform.c_str());
  return 0;
}

// All files are read before the single request, so one unreadable file means that nothing is
// uploaded.
int UploadTables(tools::ServerDataUploader& uploader, int serverVersion,
                 const std::vector<std::string>& files) {
  std::map<std::string, std::string> tables;
  for (const std::string& file : files) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return Fail("cannot read " + file);
    // The table is named after the file without folder and extension: "data/Item.json" becomes
    // "Item". Two files with the same stem share one entry, and the later one wins.
    tables[std::filesystem::path(file).stem().string()] = *text;
  }
  std::string error;
  if (!uploader.ReqUploadServerTable(serverVersion, tables, error)) return Fail(error);
  std::printf("uploaded %zu tables for server version %d\n", tables.size(), serverVersion);
  return 0;
}

// Prints the answer whether or not the call failed; the exit status tells the two apart.
int CheckTables(tools::ServerDataUploader& uploader, int serverVersion) {
  const tools::CallAnswer answer = uploader.ReqCheckServerTable(serverVersion);
  std::printf("Result = %s, isError = %s\n", answer.result.c_str(),
              answer.isError ? "true" : "false");
  return answer.isError ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments arguments = ParseArguments(argc, argv);
  const auto address = arguments.options.find("address");
  const auto keyFile = arguments.options.find("admin-key-file");
  const std::vector<std::string>& words = arguments.words;
  // For the platform command the second word is a name, so this is normally empty and goes unused
  // there.
  const std::optional<int> version = words.size() >= 2 ? ReadNumber(words[1]) : std::nullopt;
  // At most one of the three can hold, as each asks for a different first word. Tables and check
  // also need a valid version, which makes reading *version below valid.
  const bool platform = words.size() == 3 && words[0] == "platform";
  const bool tables = words.size() >= 3 && words[0] == "tables" && version;
  const bool check = words.size() == 2 && words[0] == "check" && version;
  if (address == arguments.options.end() || keyFile == arguments.options.end() ||
      !(platform || tables || check)) {
    std::fprintf(stderr,
                 "usage: server_data_upload --address URL --admin-key-file FILE\n"
                 "         platform AOS|IOS NODE.json [--anyway]\n"
                 "       | tables SERVER_VERSION TABLE.json...\n"
                 "       | check SERVER_VERSION\n");
    return 2;
  }
  // The key is read before the uploader exists, so a bad key file ends the run without any
  // request.
  const std::optional<std::string> adminKey = tools::ReadAdminKeyFile(keyFile->second);
  if (!adminKey) return Fail("cannot read an administrator key from " + keyFile->second);
  tools::ServerDataUploader uploader(address->second, *adminKey);
  if (platform) return UploadPlatform(uploader, words[1], words[2], arguments.anyway);
  // The words from the third on are the table files; the condition above ensures at least one.
  if (tables) return UploadTables(uploader, *version, {words.begin() + 2, words.end()});
  return CheckTables(uploader, *version);
}
