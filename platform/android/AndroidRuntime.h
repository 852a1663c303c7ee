#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// Stand-in of the Android runtime the engine bridges to: the API level, runtime
// permissions (a request is answered on a worker thread as a test has set), the
// installed packages and the activities started.
class AndroidRuntime {
 public:
  static constexpr int kDefaultApiLevel = 34;

  static AndroidRuntime& Shared();

  int ApiLevel() const;
  bool HasPermission(const std::string& permission) const;
  // Shows the system dialog; a granted answer is kept for later checks.
  void RequestPermission(const std::string& permission,
                         std::function<void(PermissionAnswer)> onAnswer);
  // Whether the package manager has a launch intent for the package.
  bool HasLaunchIntent(const std::string& packageName) const;
  // Records the intent, such as "android.settings.APPLICATION_DETAILS_SETTINGS package:...".
  void StartActivity(const std::string& intent);
  const std::string& PackageName() const { return m_PackageName; }

  // Tests set these.
  void SetApiLevel(int level);
  void SetPermissionAnswer(const std::string& permission, PermissionAnswer answer);
  void SetGranted(const std::string& permission, bool granted);
  void SetInstalled(const std::string& packageName, bool installed);
  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  void WaitForPending() { m_Workers.WaitIdle(); }
  void ResetForTests();

 private:
  const std::string m_PackageName = "com.quillmark.shelter";
  mutable std::mutex m_Mutex;
  int m_ApiLevel = kDefaultApiLevel;
  std::set<std::string> m_Granted;
  std::set<std::string> m_Installed;
  std::map<std::string, PermissionAnswer> m_Answers;
  CallLog<> m_Log;
  WorkerPool m_Workers{1};
};

}  // namespace platform
