/*
 * Sends the account packets, each as a single change. The pending check comes first in every
 * method, because the builders read live data and a packet built before the last reply is merged
 * would start from old amounts. Once it passes, the packet is built in full and handed to
 * ReqSetUserData, which marks a change as pending, so a second request right after the first is
 * refused.
 */
#include <utility>

#include "net/NetworkManager.h"
#include "net/packets/PacketBuilder.h"

void NetworkManager::ReqUserInit(std::function<void()> callback) {
  if (IsChangeRefused("ReqUserInit")) return;
  ReqSetUserData(Packets().UserInitPacket(), std::move(callback));
}

void NetworkManager::ReqFinishTutorial(int32_t tutorialType, const std::vector<QtyData>& rewards,
                                       bool isMailReward, std::function<void()> callback) {
  if (IsChangeRefused("ReqFinishTutorial")) return;
  ReqSetUserData(Packets().FinishTutorialPacket(tutorialType, rewards, isMailReward),
                 std::move(callback));
}

void NetworkManager::ReqFinishPerform(const PerformData& row, std::function<void()> callback) {
  if (IsChangeRefused("ReqFinishPerform")) return;
  // The row is read while the packet is built, so it need not outlive this call.
  ReqSetUserData(Packets().FinishPerformPacket(row), std::move(callback));
}

void NetworkManager::ReqLobbyAd(std::function<void()> callback) {
  // A refused reward is not kept for later and its callback never runs; IsChangePending tells a
  // caller beforehand.
  if (IsChangeRefused("ReqLobbyAd")) return;
  ReqSetUserData(Packets().LobbyAdPacket(), std::move(callback));
}

void NetworkManager::ReqShopAd(const Item& reward, std::function<void()> callback) {
  if (IsChangeRefused("ReqShopAd")) return;
  ReqSetUserData(Packets().ShopAdPacket(reward), std::move(callback));
}

void NetworkManager::ReqOfferwall(std::string_view logType, int32_t itemCode, int32_t amount,
                                  std::function<void()> callback) {
  if (IsChangeRefused("ReqOfferwall")) return;
  ReqSetUserData(Packets().OfferwallPacket(logType, itemCode, amount), std::move(callback));
}

void NetworkManager::ReqInputName(std::string_view name, std::function<void()> callback) {
  if (IsChangeRefused("ReqInputName")) return;
  ReqSetUserData(Packets().InputNamePacket(name), std::move(callback));
}

void NetworkManager::ReqReview(std::function<void()> callback) {
  if (IsChangeRefused("ReqReview")) return;
  ReqSetUserData(Packets().ReviewPacket(), std::move(callback));
}

void NetworkManager::ReqResetUser(std::function<void()> callback) {
  // The check also protects the local config, which ResetUserPacket changes while it builds.
  if (IsChangeRefused("ReqResetUser")) return;
  ReqSetUserData(Packets().ResetUserPacket(), std::move(callback));
}

void NetworkManager::ReqResetTutorial() {
  if (IsChangeRefused("ReqResetTutorial")) return;
  // This packet and the schedule reset are fixed and need no builder instance or time stamp, yet
  // they wait their turn like the others.
  ReqSetUserData(PacketBuilder::ResetTutorialPacket(), [] {});
}

void NetworkManager::ReqResetUserSchedule() {
  if (IsChangeRefused("ReqResetUserSchedule")) return;
  ReqSetUserData(PacketBuilder::ResetUserSchedulePacket(), [] {});
}
