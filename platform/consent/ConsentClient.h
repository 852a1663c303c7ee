#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/worker/CallLog.h"
#include "platform/worker/WorkerPool.h"

namespace platform {

struct ConsentDebugSettings {
  bool geographyEea = false;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool hasDebugSettings = false;
  ConsentDebugSettings debugSettings;
};

// Stand-in of the consent-management client: updates the consent information, shows
// the consent form when one is required and answers whether adverts may be requested.
// Completions run on a worker thread with an error text (empty on success).
class ConsentClient {
 public:
  using Completion = std::function<void(const std::string& error)>;

  // What the next calls answer; tests set it.
  struct Behaviour {
    bool updateFails = false;
    bool formRequired = false;
    bool formFails = false;
    bool canRequestAds = true;  // the answer after the form (or without one)
    bool holdUpdate = false;    // the update completes only on CompleteHeldUpdate()
  };

  static ConsentClient& Shared();

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion completion);
  void LoadAndShowConsentFormIfRequired(Completion completion);
  bool CanRequestAds() const;
  // Forgets the stored consent information (test mode).
  void Reset();

  void SetBehaviour(const Behaviour& behaviour);
  // Completes an update held by Behaviour::holdUpdate (on the worker, as usual).
  void CompleteHeldUpdate();
  std::vector<std::string> Calls() const { return m_Log.Calls(); }
  // Waits for pending completions, then clears the log and the behaviour.
  void ResetForTests();
  void WaitForPending() { m_Workers.WaitIdle(); }

 private:
  Behaviour CurrentBehaviour() const;

  mutable std::mutex m_Mutex;
  Behaviour m_Behaviour;
  std::function<void()> m_HeldUpdate;
  CallLog<> m_Log;
  WorkerPool m_Workers{1};
};

}  // namespace platform
