#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"
#include "framework/core/WorkerResult.h"
#include "platform/cloud/CloudClient.h"
#include "services/firebase/GoogleSignInConfiguration.h"

namespace Quillmark {

// The cloud backend client's wrapper: the dependency check run once at start,
// sign-in, account linking, sign-out and the user id, and the busy signal the
// busy overlay follows. Every outcome of the clients' worker threads is taken
// up on the main thread before any callback runs; the busy signal is always
// switched off before the callback is called.
class FirebaseManager : public SingletonGameObject<FirebaseManager> {
 public:
  QM_CLASS_ENUM_VALUES(kINIT_STATE, int32_t, (None, 0), (Ing, 1), (Complete, 2))
  QM_CLASS_ENUM_VALUES(kAUTH_STATE, int32_t, (Failure, 0), (Success, 1), (Cancel, 2),
                       (CallGameCenter, 3))

  using AuthCallback = std::function<void(kAUTH_STATE)>;
  using LinkCallback = std::function<void(bool)>;

  // Frame time a Google token request may take.
  static constexpr float kGOOGLE_REQUEST_BUDGET = 10.0f;

  // True when an operation the player waits for starts, false when it ends.
  static inline engine::Event<bool> OnConnect;

  // Answers on the main thread: true when the client is usable. A check after
  // success answers true at once.
  void CheckAndFixDependenciesAsync(std::function<void(bool)> callback);
  // Builds the Google sign-in configuration.
  void Initialization();

  // Each answers exactly one state. A user still signed in whose account
  // reloads is answered Success at once, whichever method was asked for.
  void SignInGuest(AuthCallback callback);
  void SignInWithGoogle(AuthCallback callback);
  void SignInWithFacebook(AuthCallback callback);
  // Not offered on this platform: answered Failure.
  void SignInWithGameCenter(AuthCallback callback);
  void SignInWithApple(AuthCallback callback);

  // True when the provider account is now linked to the current account.
  void LinkWithGoogle(LinkCallback successCallback);
  void LinkWithFacebook(LinkCallback successCallback);
  void LinkWithApple(LinkCallback successCallback);

  // Analytics storage and advert storage of the backend's analytics: both granted or both
  // denied.
  void SetAnalyticsConsent(bool consent);

  // Brings the messaging topic subscription in line: subscribed to the current language's
  // topic only while on. The same value twice sends nothing.
  void SetPushable(bool isPush);
  bool IsPush() const { return m_IsPush; }

  // Signs out of Google (after a Google request) and of the cloud backend.
  void SignOut();
  // Empty when nobody is signed in.
  std::string GetUUID() const;

  kINIT_STATE InitState() const { return m_InitState; }
  platform::CloudClient* GetAuthInstance() const { return m_Auth; }
  const GoogleSignInConfiguration& GoogleConfiguration() const { return m_GoogleConfiguration; }
  bool IsGoogleSignedIn() const { return m_IsGoogleSignedIn; }

  void DisposeObject() override;

 protected:
  // Takes up the check's outcome, which the client posts from its worker
  // thread.
  void Update() override;

 private:
  using AuthStart = std::function<void(platform::CloudClient&, platform::TaskContinuation)>;

  void Answer(bool available);

  using SignInSteps = engine::Task (FirebaseManager::*)(AuthCallback);
  // Answers Success when the account still signed in reloads, else runs the sign-in steps.
  engine::Task ReloadOrSignIn(AuthCallback callback, SignInSteps signIn);
  engine::Task GuestSignIn(AuthCallback callback);
  engine::Task GoogleSignIn(AuthCallback callback);
  engine::Task FacebookSignIn(AuthCallback callback);
  // Signs in with the credential; the busy signal is on and goes off here.
  engine::Task CredentialSignIn(platform::Credential credential, AuthCallback callback);
  engine::Task GoogleLink(LinkCallback callback);
  engine::Task FacebookLink(LinkCallback callback);
  engine::Task AppleLink(LinkCallback callback);
  engine::Task RequestLinkAccount(platform::Credential credential, LinkCallback callback);

  // Sub-tasks that hand their outcome to the awaiting task.
  // How the account still signed in came back: none was or the backend refused its session
  // (a new sign-in may replace it), reloaded, or not reached (the account must be kept).
  enum class kRELOAD { NoSession, Reloaded, Unreachable };
  engine::Task ReloadUser(kRELOAD& outcome);
  engine::Task AuthenticateLocalPlayer(bool& authenticated);
  engine::Task RequestLoginGoogle(std::optional<platform::Credential>& credential);
  engine::Task RequestFacebookToken(std::string& token);
  engine::Task RequestAppleToken(std::string& token);
  engine::Task RunAuth(AuthStart start, platform::TaskResult& result);

  // Empty when the task ran to completion, else why it did not.
  static std::string GetErrorMessage(const platform::TaskResult& result);
  void ExecuteConnectedDBCallback(bool connect);
  void AnswerAuth(const AuthCallback& callback, kAUTH_STATE state);
  void AnswerLink(const LinkCallback& callback, bool linked);

  kINIT_STATE m_InitState = kINIT_STATE::None;
  std::shared_ptr<WorkerResult<bool>> m_PendingCheck;
  std::function<void(bool)> m_ActionOfInitFirebase;
  platform::CloudClient* m_Auth = nullptr;
  GoogleSignInConfiguration m_GoogleConfiguration;
  bool m_IsGoogleSignedIn = false;
  bool m_IsPush = false;
};

}  // namespace Quillmark
