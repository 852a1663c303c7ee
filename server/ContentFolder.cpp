/*
 * Maps request paths to regular files below one canonical root. The text of a path is checked
 * first, then the resolved file, since a link inside the folder may lead out of it.
 */
#include "server/ContentFolder.h"

#include <algorithm>
#include <sstream>

namespace server {
namespace {

bool IsSafeRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos) {
    return false;
  }
  std::stringstream segments(path);
  for (std::string segment; std::getline(segments, segment, '/');) {
    if (segment.empty() || segment == "." || segment == "..") return false;
  }
  // getline yields no empty segment after a final slash, so "a/b/" has to be refused here.
  return path.back() != '/';
}

// Compares whole path components, so "/srv/content2" does not count as inside "/srv/content".
bool IsInside(const std::filesystem::path& file, const std::filesystem::path& root) {
  const auto mismatch = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return mismatch.first == root.end();
}

}  // namespace

// An empty, missing or non-directory root does not throw; it leaves m_Root unset, and Resolve then
// finds nothing.
ContentFolder::ContentFolder(const std::string& root) {
  std::error_code error;
  if (root.empty()) return;
  auto canonical = std::filesystem::canonical(root, error);
  if (!error && std::filesystem::is_directory(canonical, error)) m_Root = std::move(canonical);
}

std::optional<std::filesystem::path> ContentFolder::Resolve(const std::string& requestPath) const {
  if (!m_Root || !IsSafeRelativePath(requestPath)) return std::nullopt;
  std::error_code error;
  auto file = std::filesystem::canonical(*m_Root / requestPath, error);
  if (error || !IsInside(file, *m_Root) || !std::filesystem::is_regular_file(file, error)) {
    return std::nullopt;
  }
  return file;
}

std::string ContentType(const std::filesystem::path& file) {
  const auto extension = file.extension().string();
  if (extension == ".json") return "application/json";
  if (extension == ".png") return "image/png";
  if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
  if (extension == ".txt") return "text/plain";
  return "application/octet-stream";
}

}  // namespace server
