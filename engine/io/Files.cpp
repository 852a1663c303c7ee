/*
 * Reads, writes, lists and deletes files under one data folder. Calls that take a path go through
 * Resolve, which checks it as text and joins it to the folder held in DataFolderStorage;
 * ResolveOrLog adds a log line on refusal. Reads then use the whole-file readers, and writes go
 * through WriteAtomically. The folder is process-wide state without a lock, so call SetDataFolder
 * before other threads use Files.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/ReadWholeFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/shelter; with
// neither variable the folder lands under the current directory.
fs::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "shelter";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / "shelter";
  }
  return fs::current_path() / "shelter-data";
}

// A function-local static, so the default is worked out on first use and then kept; later changes
// to the environment have no effect.
fs::path& DataFolderStorage() {
  static fs::path folder = DefaultDataFolder();
  return folder;
}

// A zero byte is refused because system calls would take the path as ending there. Only a whole
// part equal to ".." is refused: "a/../b" fails although it would stay inside, while "a..b"
// passes. An empty path passes and means the data folder itself.
bool IsSafeRelative(std::string_view path) {
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
    return false;
  }
  fs::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

void LogFailure(std::string_view action, std::string_view path, const std::string& reason) {
  Log::Error("files: cannot " + std::string(action) + " '" + std::string(path) + "': " + reason);
}

std::optional<fs::path> ResolveOrLog(std::string_view action, std::string_view path) {
  auto full = Files::Resolve(path);
  if (!full) LogFailure(action, path, "path refused");
  return full;
}

// write may take fewer bytes than asked: of 10 bytes with 4 taken, the loop goes on with the
// remaining 6. A signal that interrupts the call before anything is written (EINTR) is retried.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Writes into a temporary file beside the target and renames it over the target, so
// a reader sees the old content or the new, never a part.
bool WriteAtomically(const fs::path& target, std::span<const uint8_t> bytes, std::string& reason) {
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (error) {
    reason = error.message();
    return false;
  }
  // For "save.json" the pattern is ".save.json.XXXXXX". mkstemp replaces the X's in place, so this
  // string then holds the real name for rename and unlink. Being in the target's own folder keeps
  // the rename within one file system in the usual case.
  std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  // The data is flushed before the rename, so the target's name is not given to content that
  // failed to reach the disk.
  bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // errno is read here because close may overwrite it; the same holds below for unlink after a
  // failed rename.
  if (!written) reason = std::strerror(errno);
  ::close(fd);
  if (written && ::rename(temporary.c_str(), target.c_str()) == 0) return true;
  if (written) reason = std::strerror(errno);
  ::unlink(temporary.c_str());
  return false;
}

// The readers log nothing and answer none for a missing file and a failed read alike, so the
// failure is logged here with one reason for both.
template <typename Container, typename Reader>
std::optional<Container> ReadWhole(std::string_view path, Reader read) {
  auto full = ResolveOrLog("read", path);
  if (!full) return std::nullopt;
  std::optional<Container> content = read(*full);
  if (!content) LogFailure("read", path, "not found or not readable");
  return content;
}

}  // namespace

void Files::SetDataFolder(std::filesystem::path folder) {
  DataFolderStorage() = std::move(folder);
}

std::filesystem::path Files::DataFolder() {
  return DataFolderStorage();
}

// Purely textual: nothing on disk is looked at, and "a/./b" becomes "a/b" under the data folder.
// The result need not exist.
std::optional<std::filesystem::path> Files::Resolve(std::string_view relativePath) {
  if (!IsSafeRelative(relativePath)) return std::nullopt;
  return (DataFolderStorage() / fs::path(relativePath)).lexically_normal();
}

// Logs nothing, even for a refused path, so it suits probing for a file that may be absent.
bool Files::Exists(std::string_view relativePath) {
  auto full = Resolve(relativePath);
  std::error_code error;
  return full && fs::exists(*full, error);
}

std::optional<std::string> Files::ReadText(std::string_view relativePath) {
  return ReadWhole<std::string>(relativePath, ReadWholeTextFile);
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(std::string_view relativePath) {
  return ReadWhole<std::vector<uint8_t>>(relativePath, ReadWholeFile);
}

bool Files::WriteText(std::string_view relativePath, std::string_view text) {
  return WriteBytes(relativePath, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

bool Files::WriteBytes(std::string_view relativePath, std::span<const uint8_t> bytes) {
  auto full = ResolveOrLog("write", relativePath);
  if (!full) return false;
  std::error_code error;
  // The empty path is tested by itself because the data folder may not exist yet, and is_directory
  // would then answer false.
  if (relativePath.empty() || fs::is_directory(*full, error)) {
    LogFailure("write", relativePath, "is a folder");
    return false;
  }
  std::string reason;
  if (WriteAtomically(*full, bytes, reason)) return true;
  LogFailure("write", relativePath, reason);
  return false;
}

bool Files::CreateFolder(std::string_view relativePath) {
  auto full = ResolveOrLog("create folder", relativePath);
  if (!full) return false;
  std::error_code error;
  fs::create_directories(*full, error);
  // The outcome is judged by what is on disk, so a folder that already exists counts as success.
  if (error || !fs::is_directory(*full)) {
    LogFailure("create folder", relativePath, error ? error.message() : "a file is in the way");
    return false;
  }
  return true;
}

bool Files::Delete(std::string_view relativePath) {
  auto full = ResolveOrLog("delete", relativePath);
  if (!full) return false;
  if (relativePath.empty()) {
    LogFailure("delete", relativePath, "the data folder itself");
    return false;
  }
  std::error_code error;
  // A missing path sets no error. After a failure partway, some of the folder's content may
  // already be gone.
  fs::remove_all(*full, error);
  if (error) LogFailure("delete", relativePath, error.message());
  return !error;
}

std::optional<std::vector<std::string>> Files::List(std::string_view relativePath) {
  auto full = ResolveOrLog("list", relativePath);
  if (!full) return std::nullopt;
  std::error_code error;
  std::vector<std::string> names;
  // increment(error) is used because ++ would throw. An error ends the loop, and the check after
  // it answers none instead of a partial list.
  for (fs::directory_iterator it(*full, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  if (error) {
    LogFailure("list", relativePath, error.message());
    return std::nullopt;
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
