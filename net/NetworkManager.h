#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/user/LoginType.h"
#include "engine/core/Event.h"
#include "engine/json/Json.h"
#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"
#include "net/CloudRequest.h"
#include "net/packets/PacketBuilder.h"
#include "net/packets/PacketNotice.h"
#include "platform/cloud/CloudClient.h"
#include "services/firebase/FirebaseManager.h"

// Every exchange with the cloud backend's callables: a queue that runs them one at a time
// behind the busy overlay, the retry popup of a failed change, the sign-in with the chosen
// provider followed by the user document, and the server clock every time stamp of the game
// is taken from.
class NetworkManager : public Quillmark::SingletonGameObject<NetworkManager> {
 public:
  // What the title screen hears of a sign-in; it converts them by member name.
  QM_CLASS_ENUM_VALUES(kLOGIN_RESULT, int32_t, (SignInSuccess, 2), (SignInFailure, 3))

  static constexpr double kDEFAULT_REQUEST_TIME_LIMIT = 15.0;

  // The queue.
  void AddRequest(std::shared_ptr<CloudRequest> request);
  static std::shared_ptr<CloudRequest> RequestFunction(
      std::string functionName, std::function<CloudRequest::Payload()> payload,
      CloudRequest::Callback callback);
  bool IsRequest() const { return m_IsRequest; }
  size_t RequestCount() const { return m_RequestQueue.size(); }
  // A call unanswered after this many seconds of real time is a failure.
  void SetRequestTimeLimit(double seconds) { m_RequestTimeLimit = seconds; }

  // get_server_data: on a good reply the server data is stored and the tick clock restarts,
  // then callback(true); otherwise callback(false) and the caller tells the player.
  void ReqGetServerData(std::function<void(bool)> callback);
  // set_user_data with the change packet (a JSON object keyed by section): a good reply is
  // merged, then callback(); a failure waits on the retry popup and sends the packet again.
  void ReqSetUserData(engine::Json packet, std::function<void()> callback);
  // A change sent with ReqSetUserData waits for its reply to be merged. The change packets
  // below are built from the live data, so while one waits they refuse (with a warning,
  // sending nothing and not calling back): built now, they would undo each other.
  bool IsChangePending() const { return m_PendingChanges > 0; }
  // Merges a change reply; a reply that carries the document's DT restarts the tick clock.
  void UpdateUserData(std::string_view replyText, const std::function<void()>& callback);

  // Signs in with the provider of `type` (guest for None, Guest and Twitter), then fetches
  // the user document; the title screen hears SignInSuccess or SignInFailure.
  void ReqLogin(kLOGIN_TYPE type);
  void ResLogin(Quillmark::FirebaseManager::kAUTH_STATE state);
  kLOGIN_TYPE LoginType() const { return m_LoginType; }

  // The retry popup: bundle text 1806, one button, not closable with the back key.
  void NetworkErrorPopup(std::function<void()> callback);

  // The server clock.
  int64_t GetCurrentUTCTime() const;
  int64_t GetCurrentLocalTime() const;
  float GetPastSec(int64_t dt) const;
  float GetRemainSec(int64_t dt) const;

  // Change packets (net/packets): each builds its packet from the live user data and
  // sends it with ReqSetUserData; the callback runs after the reply has been merged.
  // Refusals and nothing-to-do cases send nothing, as each says.
  static inline engine::Event<kPACKET_NOTICE> OnPacketNotice;
  // Schedules and story.
  void ReqStartSchedule(const std::vector<int32_t>& scheduleIndices,
                        std::function<void()> callback);
  void ReqStartDeath(const std::vector<ScheduleStatData>& statChanges,
                     const std::vector<Item>& itemChanges, int32_t deathEndingIndex,
                     std::function<void()> callback);
  void ReqScheduleActiveAd(std::function<void()> callback);
  void ReqFinishStory(const StorySeqTableData& story, std::function<void()> callback);
  void ReqFinishDeathEndingStory(int32_t storyIndex, std::function<void()> callback);
  // cost: the paying currency's new absolute amount; none for an advert retry.
  void ReqScheduleActiveRetry(int32_t amount, std::function<void()> callback,
                              const std::optional<QtyData>& cost);
  void ReqNormalEndingStory(int32_t storyIndex, std::function<void()> callback);
  void ReqScheduleSearchEvent(const std::vector<ScheduleStatData>& statChanges,
                              const std::vector<Item>& itemChanges, const VNSelectData& choice,
                              std::function<void()> callback);
  // After the merge: OnPacketNotice ResetFinished.
  void ReqReset();
  // Items, shop, wardrobe, gallery. A necessity that can raise no life stat shows toast
  // 1529, a price not covered opens the store and shows toast 1532; neither sends.
  void ReqBagUseItem(int32_t itemCode, std::function<void()> callback);
  void ReqPurchase(const ShopData& row, std::function<void()> callback);
  void ReqPurchaseAndUse(const ShopData& row, std::function<void()> callback);
  void ReqPurchaseCostume(const ShopData& row, std::function<void()> callback);
  void ReqCostumeEquip(int32_t itemCode, std::function<void()> callback);
  void ReqCostumeRelease(std::function<void()> callback);
  void ReqGalleryReward(int32_t galleryCode, const Item& reward, std::function<void()> callback);
  // Mail (live records).
  void ReqClearUpMail(std::function<void()> callback);
  void ReqOpenMail(const Mail& mail, std::function<void()> callback);
  void ReqOpenMailAll(const std::vector<Mail*>& mails, std::function<void()> callback);
  void ReqDeleteMail(const std::vector<Mail*>& mails, std::function<void()> callback);
  void ReqObtainMail(const std::vector<Mail*>& mails, const std::vector<QtyData>& amounts,
                     std::function<void()> callback);
  // Account, tutorials, performances, adverts, offer wall.
  void ReqUserInit(std::function<void()> callback);
  void ReqFinishTutorial(int32_t tutorialType, const std::vector<QtyData>& rewards,
                         bool isMailReward, std::function<void()> callback);
  void ReqFinishPerform(const PerformData& row, std::function<void()> callback);
  void ReqLobbyAd(std::function<void()> callback);
  void ReqShopAd(const Item& reward, std::function<void()> callback);
  // logType: GetOfferwallLogType of the offer wall.
  void ReqOfferwall(std::string_view logType, int32_t itemCode, int32_t amount,
                    std::function<void()> callback);
  void ReqInputName(std::string_view name, std::function<void()> callback);
  void ReqReview(std::function<void()> callback);
  void ReqResetUser(std::function<void()> callback);
  void ReqResetTutorial();
  void ReqResetUserSchedule();
  // A packet builder at the server clock's current time.
  PacketBuilder Packets();

  // A reply whose "ERROR" (a missing member reads 0) is not 0; an empty reply is not one.
  static bool IsResultError(std::string_view reply);
  // The reply's "RESULT"; 0 for an empty reply.
  static int32_t GetResultCode(std::string_view reply);
  // The call did not complete: it failed or was cancelled.
  static bool IsError(const platform::TaskResult& result);

  platform::CloudClient& FunctionsInstance();
  // Drops the functions handle.
  void DisposeObject() override;

 protected:
  // Starts the head of the queue when nothing runs.
  void Update() override;

 private:
  engine::Task RunRequest(std::shared_ptr<CloudRequest> request);
  void FinishRequest(const CloudRequest& request, const std::string& reply, bool isError);
  void ResultRequest();
  void WaitForRetry();
  void SetBusy(bool busy);
  void NotifyTitle(kLOGIN_RESULT result);
  void RequestUserData();
  double Now() const;
  // This run's name towards the backend, which orders the run's changes by number.
  const std::string& WriterId();
  bool IsChangeRefused(std::string_view request) const;

  kLOGIN_TYPE m_LoginType = kLOGIN_TYPE::None;
  std::deque<std::shared_ptr<CloudRequest>> m_RequestQueue;
  bool m_IsRequest = false;
  platform::CloudClient* m_Functions = nullptr;
  double m_RequestTimeLimit = kDEFAULT_REQUEST_TIME_LIMIT;
  std::string m_WriterId;
  int64_t m_ChangeSequence = 0;
  int m_PendingChanges = 0;
};
