#include <utility>

#include "net/NetworkManager.h"
#include "net/packets/PacketBuilder.h"

void NetworkManager::ReqUserInit(std::function<void()> callback) {
  ReqSetUserData(Packets().UserInitPacket(), std::move(callback));
}

void NetworkManager::ReqFinishTutorial(int32_t tutorialType, const std::vector<QtyData>& rewards,
                                       bool isMailReward, std::function<void()> callback) {
  ReqSetUserData(Packets().FinishTutorialPacket(tutorialType, rewards, isMailReward),
                 std::move(callback));
}

void NetworkManager::ReqFinishPerform(const PerformData& row, std::function<void()> callback) {
  ReqSetUserData(Packets().FinishPerformPacket(row), std::move(callback));
}

void NetworkManager::ReqLobbyAd(std::function<void()> callback) {
  ReqSetUserData(Packets().LobbyAdPacket(), std::move(callback));
}

void NetworkManager::ReqShopAd(const Item& reward, std::function<void()> callback) {
  ReqSetUserData(Packets().ShopAdPacket(reward), std::move(callback));
}

void NetworkManager::ReqOfferwall(std::string_view logType, int32_t itemCode, int32_t amount,
                                  std::function<void()> callback) {
  ReqSetUserData(Packets().OfferwallPacket(logType, itemCode, amount), std::move(callback));
}

void NetworkManager::ReqInputName(std::string_view name, std::function<void()> callback) {
  ReqSetUserData(Packets().InputNamePacket(name), std::move(callback));
}

void NetworkManager::ReqReview(std::function<void()> callback) {
  ReqSetUserData(Packets().ReviewPacket(), std::move(callback));
}

void NetworkManager::ReqResetUser(std::function<void()> callback) {
  ReqSetUserData(Packets().ResetUserPacket(), std::move(callback));
}

void NetworkManager::ReqResetTutorial() {
  ReqSetUserData(PacketBuilder::ResetTutorialPacket(), [] {});
}

void NetworkManager::ReqResetUserSchedule() {
  ReqSetUserData(PacketBuilder::ResetUserSchedulePacket(), [] {});
}
