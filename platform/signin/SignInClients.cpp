/*
 * Keeps one process-wide set of three provider clients behind a mutex. Configure builds a new set
 * and swaps it in, while the three accessors go through Get, which fills the set without secrets
 * if nothing was configured before. The references they return point into the current set, so they
 * must not be kept across a later Configure.
 */
#include "platform/signin/SignInClients.h"

#include <memory>
#include <mutex>

namespace platform {
namespace {

struct Clients {
  std::unique_ptr<SignInProvider> google, facebook, apple;
};

std::mutex& ClientsMutex() {
  static std::mutex mutex;
  return mutex;
}

Clients& Current() {
  static Clients clients;
  return clients;
}

std::unique_ptr<SignInProvider> MakeClient(const SignInClients::Settings& settings,
                                           const std::string& provider) {
  // A provider missing from the settings still gets a client, with an empty secret.
  const auto secret = settings.secrets.find(provider);
  return std::make_unique<SignInProvider>(
      provider, secret == settings.secrets.end() ? std::string() : secret->second,
      settings.accountId);
}

SignInProvider& Get(std::unique_ptr<SignInProvider> Clients::*member) {
  std::lock_guard lock(ClientsMutex());
  Clients& clients = Current();
  // Testing google is enough, because the three clients are assigned together both here and in
  // Configure.
  if (!clients.google) {
    const SignInClients::Settings unconfigured;
    clients = {MakeClient(unconfigured, "Google"), MakeClient(unconfigured, "Facebook"),
               MakeClient(unconfigured, "Apple")};
  }
  return *(clients.*member);
}

}  // namespace

void SignInClients::Configure(const Settings& settings) {
  Clients made{MakeClient(settings, "Google"), MakeClient(settings, "Facebook"),
               MakeClient(settings, "Apple")};
  // Declared after `made`, so the lock is released before the old clients are destroyed. Jobs they
  // finish then can call Get, which takes the same mutex.
  std::lock_guard lock(ClientsMutex());
  std::swap(Current(), made);
  // `made` now holds the old clients; destroying them finishes what they still run.
}

SignInProvider& SignInClients::Google() {
  return Get(&Clients::google);
}

SignInProvider& SignInClients::Facebook() {
  return Get(&Clients::facebook);
}

SignInProvider& SignInClients::Apple() {
  return Get(&Clients::apple);
}

}  // namespace platform
