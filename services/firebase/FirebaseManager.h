#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"
#include "platform/cloud/CloudClient.h"
#include "services/core/WorkerResult.h"
#include "services/firebase/GoogleSignInConfiguration.h"

namespace Quillmark {

// The cloud backend client's wrapper: the dependency check run once at start, and the
// busy signal the busy overlay follows.
class FirebaseManager : public SingletonGameObject<FirebaseManager> {
 public:
  QM_CLASS_ENUM_VALUES(kINIT_STATE, int32_t, (None, 0), (Ing, 1), (Complete, 2))

  // True when an operation the player waits for starts, false when it ends.
  static inline engine::Event<bool> OnConnect;

  // Answers on the main thread: true when the client is usable. A check after success
  // answers true at once.
  void CheckAndFixDependenciesAsync(std::function<void(bool)> callback);
  // Builds the Google sign-in configuration.
  void Initialization();

  kINIT_STATE InitState() const { return m_InitState; }
  platform::CloudClient* GetAuthInstance() const { return m_Auth; }
  const GoogleSignInConfiguration& GoogleConfiguration() const { return m_GoogleConfiguration; }

  void DisposeObject() override;

 protected:
  // Takes up the check's outcome, which the client posts from its worker thread.
  void Update() override;

 private:
  void Answer(bool available);

  kINIT_STATE m_InitState = kINIT_STATE::None;
  std::shared_ptr<WorkerResult<bool>> m_PendingCheck;
  std::function<void(bool)> m_ActionOfInitFirebase;
  platform::CloudClient* m_Auth = nullptr;
  GoogleSignInConfiguration m_GoogleConfiguration;
};

}  // namespace Quillmark
