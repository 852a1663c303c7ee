/*
 * Passes a picture file to a simulated share app: the call returns at once, and a worker job reads
 * the file, records the post and sends the reply as a native message. The reply text is copied
 * when the call is made, so SetReply affects only later posts.
 */
#include "platform/share/SharePlugins.h"

#include <fstream>
#include <iterator>

#include "platform/android/NativeMessages.h"

namespace platform {
namespace {

bool IsPng(const std::vector<uint8_t>& bytes) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The size test keeps the comparison within the buffer and also rejects a file holding nothing
  // but the signature.
  return bytes.size() > sizeof(kSignature) &&
         std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields an empty vector, which IsPng rejects, so it answers
  // "Error".
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

SharePlugins& SharePlugins::Shared() {
  static SharePlugins plugins;
  return plugins;
}

bool SharePlugins::ShareWithFacebook(const std::string& path) {
  return Share("Facebook", kFACEBOOK_RECEIVER, path);
}

bool SharePlugins::ShareWithInstagram(const std::string& path) {
  return Share("Instagram", kINSTAGRAM_RECEIVER, path);
}

bool SharePlugins::Share(const std::string& app, const char* receiver, const std::string& path) {
  std::string reply;
  {
    std::lock_guard lock(m_Mutex);
    if (m_CallFails) return false;
    reply = m_Reply;
  }
  m_Workers.Post([this, app, receiver, path, reply] {
    std::vector<uint8_t> png = ReadFile(path);
    const bool readable = IsPng(png);
    // Recorded before the reply is sent, so whoever receives it already finds the post.
    if (readable) m_Posts.Record({app, path, std::move(png)});
    NativeMessages::Shared().Send({receiver, "OnPostResult", readable ? reply : "Error"});
  });
  return true;
}

void SharePlugins::SetReply(std::string reply) {
  std::lock_guard lock(m_Mutex);
  m_Reply = std::move(reply);
}

void SharePlugins::SetCallFails(bool fails) {
  std::lock_guard lock(m_Mutex);
  m_CallFails = fails;
}

void SharePlugins::ResetForTests() {
  // Waiting first keeps a running job from adding a post or message after the clearing.
  m_Workers.WaitIdle();
  m_Posts.Clear();
  NativeMessages::Shared().Clear();
  std::lock_guard lock(m_Mutex);
  m_Reply = "Success";
  m_CallFails = false;
}

}  // namespace platform
