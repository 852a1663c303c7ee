/*
 * Sends the mailbox actions and handles mails that expire before the player acts on them. Opening
 * or obtaining an expired mail turns into ReqClearUpMail, with an expiry toast as its callback in
 * place of the caller's. When there is nothing to send, the caller's callback runs at once without
 * a request.
 */
#include <utility>

#include "net/NetworkManager.h"
#include "net/packets/PacketBuilder.h"
#include "net/packets/PacketToast.h"

namespace {

constexpr int32_t kTOAST_MAIL_EXPIRED = 1530;
constexpr int32_t kTOAST_MAIL_REWARD_EXPIRED = 1531;

// The toast of an expired mail; when it shows, the cancel effect and the notices.
std::function<void()> ExpiredMailToast(int32_t textCode, std::vector<kPACKET_NOTICE> notices) {
  return [textCode, notices = std::move(notices)] {
    // The inner lambda takes its own copy of the notices because the toast may show after the
    // outer function object is gone.
    ShowPacketToast(textCode, [notices] {
      PlayCancelEffect();
      for (kPACKET_NOTICE notice : notices) NetworkManager::OnPacketNotice.Raise(notice);
    });
  };
}

}  // namespace

void NetworkManager::ReqClearUpMail(std::function<void()> callback) {
  if (IsChangeRefused("ReqClearUpMail")) return;
  std::optional<engine::Json> packet = Packets().ClearUpMailPacket();
  // No mail has expired, so the callback runs right away; for the expiry paths below this means
  // that the toast still appears.
  if (!packet) {
    if (callback) callback();
    return;
  }
  ReqSetUserData(std::move(*packet), std::move(callback));
}

void NetworkManager::ReqOpenMail(const Mail& mail, std::function<void()> callback) {
  if (IsChangeRefused("ReqOpenMail")) return;
  // One builder serves both the expiry test and the packet, so the mail is tested and stamped with
  // the same time.
  PacketBuilder packets = Packets();
  if (packets.IsExpired(mail)) {
    ReqClearUpMail(ExpiredMailToast(kTOAST_MAIL_EXPIRED, {kPACKET_NOTICE::MailboxUpdateMail}));
    return;
  }
  // A non-zero OPEN_DT means that the mail was opened before; it keeps its first opening time.
  if (mail.OPEN_DT != 0) {
    if (callback) callback();
    return;
  }
  ReqSetUserData(packets.OpenMailPacket(mail), std::move(callback));
}

void NetworkManager::ReqOpenMailAll(const std::vector<Mail*>& mails,
                                    std::function<void()> callback) {
  if (IsChangeRefused("ReqOpenMailAll")) return;
  PacketBuilder::OpenMailAll opened = Packets().OpenMailAllPacket(mails);
  // Empty means that no mail in the list is expired or unopened.
  if (opened.packet.empty()) {
    if (callback) callback();
    return;
  }
  if (!opened.isAnyExpired) {
    ReqSetUserData(std::move(opened.packet), std::move(callback));
    return;
  }
  std::function<void()> toast =
      ExpiredMailToast(kTOAST_MAIL_EXPIRED, {kPACKET_NOTICE::MailboxObtainMailAll});
  // The packet may remove expired mails and open others at once. The mailbox is told to update
  // first; MailboxObtainMailAll follows when the toast shows.
  ReqSetUserData(std::move(opened.packet), [toast] {
    OnPacketNotice.Raise(kPACKET_NOTICE::MailboxUpdateMail);
    toast();
  });
}

void NetworkManager::ReqDeleteMail(const std::vector<Mail*>& mails,
                                   std::function<void()> callback) {
  if (IsChangeRefused("ReqDeleteMail")) return;
  ReqSetUserData(Packets().DeleteMailPacket(mails), std::move(callback));
}

void NetworkManager::ReqObtainMail(const std::vector<Mail*>& mails,
                                   const std::vector<QtyData>& amounts,
                                   std::function<void()> callback) {
  if (IsChangeRefused("ReqObtainMail")) return;
  std::optional<engine::Json> packet = Packets().ObtainMailPacket(mails, amounts);
  if (!packet) {
    // The refused packet is replaced by a clean-up of all expired mails, not just those in the
    // list. The notices also close the detail popup, as its mail may be gone.
    ReqClearUpMail(ExpiredMailToast(
        kTOAST_MAIL_REWARD_EXPIRED,
        {kPACKET_NOTICE::MailboxUpdateMail, kPACKET_NOTICE::CloseMailDetailPopup}));
    return;
  }
  ReqSetUserData(std::move(*packet), std::move(callback));
}
