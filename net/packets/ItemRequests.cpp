/*
 * Sends the item, shop, costume and gallery actions as change requests. Each request method first
 * asks IsChangeRefused, then lets a builder from Packets() compute the new values and passes
 * packet and callback to ReqSetUserData. A bag use for which the builder yields no packet, or a
 * price that is not covered, ends in a toast instead, and the callback does not run.
 */
#include <utility>

#include "data/tables/TableManager.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketBuilder.h"
#include "net/packets/PacketToast.h"

namespace {

constexpr int32_t kTOAST_NO_LIFE_STAT_TO_RAISE = 1529;
constexpr int32_t kTOAST_PRICE_NOT_COVERED = 1532;
constexpr int32_t kTOAST_USED_AT_ONCE = 5000;
constexpr int32_t kTOAST_PUT_INTO_BAG = 5014;

// The price check of the shop; short: the store opens and the toast tells the player.
bool IsPriceCovered(const ShopData& row) {
  if (DataManager::Instance()->HasItemQty(row.PAY.ITEM_CODE, row.PAY.QTY, true)) return true;
  ShowToastWithEffect(kTOAST_PRICE_NOT_COVERED);
  return false;
}

}  // namespace

void NetworkManager::ReqBagUseItem(int32_t itemCode, std::function<void()> callback) {
  if (IsChangeRefused("ReqBagUseItem")) return;
  std::optional<engine::Json> packet = Packets().BagUseItemPacket(itemCode);
  // The builder refuses by returning no packet, so this test must come before the packet is
  // dereferenced and moved.
  if (!packet) {
    ShowToastWithEffect(kTOAST_NO_LIFE_STAT_TO_RAISE);
    return;
  }
  ReqSetUserData(std::move(*packet), std::move(callback));
}

void NetworkManager::ReqPurchase(const ShopData& row, std::function<void()> callback) {
  if (IsChangeRefused("ReqPurchase")) return;
  // Checked before the packet is built: building writes the item log into the live data.
  if (!IsPriceCovered(row)) return;
  ReqSetUserData(Packets().PurchasePacket(row), std::move(callback));
}

void NetworkManager::ReqPurchaseAndUse(const ShopData& row, std::function<void()> callback) {
  if (IsChangeRefused("ReqPurchaseAndUse")) return;
  // Comes before PurchaseAndUsePacket for the same reason as in ReqPurchase: a purchase that fails
  // the price check must leave no trace in the live data.
  if (!IsPriceCovered(row)) return;
  PacketBuilder::PurchaseAndUse purchase = Packets().PurchaseAndUsePacket(row);
  // Copied out so that the lambda captures a plain bool and does not depend on the local struct,
  // whose packet is moved away in the same call.
  const bool isUsedAtOnce = purchase.isUsedAtOnce;
  ReqSetUserData(std::move(purchase.packet), [isUsedAtOnce, callback = std::move(callback)] {
    OnPacketNotice.Raise(kPACKET_NOTICE::BagUpdateResult);
    // The caller may pass no callback, and calling an empty std::function throws. The toast comes
    // last, after the bag notice and the caller's own work.
    if (callback) callback();
    ShowToastWithEffect(isUsedAtOnce ? kTOAST_USED_AT_ONCE : kTOAST_PUT_INTO_BAG);
  });
}

void NetworkManager::ReqPurchaseCostume(const ShopData& row, std::function<void()> callback) {
  if (IsChangeRefused("ReqPurchaseCostume")) return;
  ReqSetUserData(Packets().PurchaseCostumePacket(row), std::move(callback));
}

void NetworkManager::ReqCostumeEquip(int32_t itemCode, std::function<void()> callback) {
  if (IsChangeRefused("ReqCostumeEquip")) return;
  ReqSetUserData(Packets().CostumeEquipPacket(itemCode), std::move(callback));
}

void NetworkManager::ReqCostumeRelease(std::function<void()> callback) {
  if (IsChangeRefused("ReqCostumeRelease")) return;
  ReqSetUserData(Packets().CostumeReleasePacket(), std::move(callback));
}

void NetworkManager::ReqGalleryReward(int32_t galleryCode, const Item& reward,
                                      std::function<void()> callback) {
  if (IsChangeRefused("ReqGalleryReward")) return;
  ReqSetUserData(Packets().GalleryRewardPacket(galleryCode, reward), std::move(callback));
}
