/*
 * Turns schedule and story actions into user-data packets and sends them. Each request first
 * passes its own name to IsChangeRefused and returns at once when refused. Otherwise it asks a new
 * PacketBuilder from Packets() for the packet and hands that to ReqSetUserData along with the
 * completion callback.
 */
#include <utility>

#include "net/NetworkManager.h"
#include "net/packets/PacketBuilder.h"

// A new builder per request gives each packet the UTC time of its own request. The DataManager
// instance is dereferenced here, so it must exist before any request is made.
PacketBuilder NetworkManager::Packets() {
  return PacketBuilder(*DataManager::Instance(), GetCurrentUTCTime());
}

// On refusal the callback is dropped without being called, here and in the requests below, so a
// caller must not wait on it alone.
void NetworkManager::ReqStartSchedule(const std::vector<int32_t>& scheduleIndices,
                                      std::function<void()> callback) {
  if (IsChangeRefused("ReqStartSchedule")) return;
  ReqSetUserData(Packets().StartSchedulePacket(scheduleIndices), std::move(callback));
}

void NetworkManager::ReqStartDeath(const std::vector<ScheduleStatData>& statChanges,
                                   const std::vector<Item>& itemChanges, int32_t deathEndingIndex,
                                   std::function<void()> callback) {
  if (IsChangeRefused("ReqStartDeath")) return;
  ReqSetUserData(Packets().StartDeathPacket(statChanges, itemChanges, deathEndingIndex),
                 std::move(callback));
}

void NetworkManager::ReqScheduleActiveAd(std::function<void()> callback) {
  if (IsChangeRefused("ReqScheduleActiveAd")) return;
  ReqSetUserData(Packets().ScheduleActiveAdPacket(), std::move(callback));
}

void NetworkManager::ReqFinishStory(const StorySeqTableData& story,
                                    std::function<void()> callback) {
  // The refusal check has to stay ahead of the packet: building one for an EndSchedule story
  // already advances the local SCHEDULE_ACTIVE.ORDER, which a refused request must not do.
  if (IsChangeRefused("ReqFinishStory")) return;
  ReqSetUserData(Packets().FinishStoryPacket(story), std::move(callback));
}

void NetworkManager::ReqFinishDeathEndingStory(int32_t storyIndex, std::function<void()> callback) {
  if (IsChangeRefused("ReqFinishDeathEndingStory")) return;
  ReqSetUserData(Packets().FinishDeathEndingStoryPacket(storyIndex), std::move(callback));
}

void NetworkManager::ReqScheduleActiveRetry(int32_t amount, std::function<void()> callback,
                                            const std::optional<QtyData>& cost) {
  if (IsChangeRefused("ReqScheduleActiveRetry")) return;
  ReqSetUserData(Packets().ScheduleActiveRetryPacket(amount, cost), std::move(callback));
}

void NetworkManager::ReqNormalEndingStory(int32_t storyIndex, std::function<void()> callback) {
  if (IsChangeRefused("ReqNormalEndingStory")) return;
  ReqSetUserData(Packets().NormalEndingStoryPacket(storyIndex), std::move(callback));
}

void NetworkManager::ReqScheduleSearchEvent(const std::vector<ScheduleStatData>& statChanges,
                                            const std::vector<Item>& itemChanges,
                                            const VNSelectData& choice,
                                            std::function<void()> callback) {
  if (IsChangeRefused("ReqScheduleSearchEvent")) return;
  ReqSetUserData(Packets().ScheduleSearchEventPacket(statChanges, itemChanges, choice),
                 std::move(callback));
}

void NetworkManager::ReqReset() {
  if (IsChangeRefused("ReqReset")) return;
  // There is no callback parameter here; code that needs to know of the reset listens for the
  // ResetFinished notice instead.
  ReqSetUserData(Packets().ResetPacket(),
                 [] { OnPacketNotice.Raise(kPACKET_NOTICE::ResetFinished); });
}
