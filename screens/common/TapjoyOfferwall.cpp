/*
 * Reports the offer wall to analytics, shows it, and turns a payout into a server request for that
 * amount of dia. The toast belongs to the request's callback, not to the payout itself.
 */
#include "screens/common/TapjoyOfferwall.h"

#include <cstdint>

#include "data/tables/GameCodes.h"
#include "framework/core/BindToOwner.h"
#include "net/NetworkManager.h"
#include "net/packets/PacketBuilder.h"
#include "net/packets/PacketToast.h"
#include "services/analytics/AppEventManager.h"
#include "services/offerwall/OfferwallType.h"
#include "services/offerwall/TapjoyManager.h"

namespace {

constexpr int32_t kTEXT_REWARDED = 1553;

}  // namespace

void ShowTapjoyOfferwall(const engine::Component& owner) {
  Quillmark::AppEventManager::Instance()->OfferwallEvent(kOFFERWALL_TYPE::TAPJOY);
  // The payout handler is bound to the owner; the toast callback inside captures nothing and uses
  // no part of the screen.
  Quillmark::TapjoyManager::Instance()->ShowOfferwall(Quillmark::BindToOwner(owner, [](int amount) {
    NetworkManager::Instance()->ReqOfferwall(GetOfferwallLogType(kOFFERWALL_TYPE::TAPJOY),
                                             static_cast<int32_t>(kITEM::Dia), amount,
                                             [] { ShowToastWithEffect(kTEXT_REWARDED); });
  }));
}
