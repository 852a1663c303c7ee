#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

// A picture a share plug-in handed to its app.
struct SharePost {
  std::string app;  // "Facebook" or "Instagram"
  std::string path;
  std::vector<uint8_t> png;
};

// Stand-in of the maker's Facebook and Instagram share plug-ins. A post reads the picture
// file on a worker thread and answers "OnPostResult" with "Success" (or what a test has
// set) to the manager's scene object through NativeMessages; a file that is not a PNG
// answers "Error".
class SharePlugins {
 public:
  static constexpr const char* kFACEBOOK_RECEIVER = "Quillmark.ShareFacebook";
  static constexpr const char* kINSTAGRAM_RECEIVER = "Quillmark.ShareInstagram";

  static SharePlugins& Shared();

  // False when the call into the plug-in fails; then no reply comes.
  bool ShareWithFacebook(const std::string& path);
  bool ShareWithInstagram(const std::string& path);

  // Tests set these.
  void SetReply(std::string reply);
  void SetCallFails(bool fails);
  std::vector<SharePost> Posts() const { return m_Posts.Calls(); }
  void WaitForPending() { m_Workers.WaitIdle(); }
  void ResetForTests();

 private:
  bool Share(const std::string& app, const char* receiver, const std::string& path);

  mutable std::mutex m_Mutex;
  std::string m_Reply = "Success";
  bool m_CallFails = false;
  CallLog<SharePost> m_Posts;
  WorkerPool m_Workers{1};
};

}  // namespace platform
