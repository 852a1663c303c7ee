/*
 * Models the device state the engine asks about: API level, permissions, installed packages and
 * started activities. The state sits behind one mutex, and permission requests are answered on a
 * worker thread. Tests set the state and the answers beforehand, then read the call log or wait
 * for pending answers.
 */
#include "platform/android/AndroidRuntime.h"

namespace platform {

AndroidRuntime& AndroidRuntime::Shared() {
  static AndroidRuntime runtime;
  return runtime;
}

int AndroidRuntime::ApiLevel() const {
  std::lock_guard lock(m_Mutex);
  return m_ApiLevel;
}

bool AndroidRuntime::HasPermission(const std::string& permission) const {
  std::lock_guard lock(m_Mutex);
  return m_Granted.count(permission) > 0;
}

void AndroidRuntime::RequestPermission(const std::string& permission,
                                       std::function<void(PermissionAnswer)> onAnswer) {
  m_Log.Record("RequestPermission " + permission);
  // A permission with no prepared answer is granted. The answer is fixed here on the caller's
  // thread, so a later SetPermissionAnswer does not change a request already made.
  PermissionAnswer answer = PermissionAnswer::Granted;
  {
    std::lock_guard lock(m_Mutex);
    if (auto found = m_Answers.find(permission); found != m_Answers.end()) answer = found->second;
  }
  m_Workers.Post([this, permission, answer, onAnswer = std::move(onAnswer)] {
    // The grant is stored before the callback, so HasPermission is already true inside it. A
    // denied answer does not take away an earlier grant.
    if (answer == PermissionAnswer::Granted) SetGranted(permission, true);
    if (onAnswer) onAnswer(answer);
  });
}

// Tells just whether a test has marked the package as installed.
bool AndroidRuntime::HasLaunchIntent(const std::string& packageName) const {
  std::lock_guard lock(m_Mutex);
  return m_Installed.count(packageName) > 0;
}

void AndroidRuntime::StartActivity(const std::string& intent) {
  m_Log.Record("StartActivity " + intent);
}

void AndroidRuntime::SetApiLevel(int level) {
  std::lock_guard lock(m_Mutex);
  m_ApiLevel = level;
}

void AndroidRuntime::SetPermissionAnswer(const std::string& permission, PermissionAnswer answer) {
  std::lock_guard lock(m_Mutex);
  m_Answers[permission] = answer;
}

void AndroidRuntime::SetGranted(const std::string& permission, bool granted) {
  std::lock_guard lock(m_Mutex);
  if (granted)
    m_Granted.insert(permission);
  else
    m_Granted.erase(permission);
}

void AndroidRuntime::SetInstalled(const std::string& packageName, bool installed) {
  std::lock_guard lock(m_Mutex);
  if (installed)
    m_Installed.insert(packageName);
  else
    m_Installed.erase(packageName);
}

void AndroidRuntime::ResetForTests() {
  // A pending request could otherwise add its grant after the sets are cleared. The lock is taken
  // afterwards because SetGranted needs it on the worker.
  m_Workers.WaitIdle();
  m_Log.Clear();
  std::lock_guard lock(m_Mutex);
  m_ApiLevel = kDefaultApiLevel;
  m_Granted.clear();
  m_Installed.clear();
  m_Answers.clear();
}

}  // namespace platform
