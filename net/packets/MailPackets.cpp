/*
 * Builds the MAIL section of change packets, in which a mail id maps to null for a mail to be
 * removed, or to the time it was opened or obtained. All expiry decisions go through IsExpired at
 * the builder's one time m_Now, so the mails of one packet are judged at the same moment.
 */
#include <string>

#include "net/ServerClock.h"
#include "net/packets/PacketBuilder.h"

namespace {

using Json = engine::Json;

void SetMailEntry(Json& packet, const Mail& mail, Json entry) {
  Json& section = packet["MAIL"];
  // The first mail creates the section and later ones join it; a second entry for the same id
  // replaces the first.
  if (!section.is_object()) section = Json::object();
  section[std::to_string(mail.MAIL_ID)] = std::move(entry);
}

}  // namespace

bool PacketBuilder::IsExpired(const Mail& mail) const {
  return DataManager::GetIsExpireMail(mail, ServerClock::ToLocalTime(m_Now));
}

std::optional<Json> PacketBuilder::ClearUpMailPacket() {
  Json packet = Json::object();
  for (Mail& mail : m_Data.UserData().MAIL) {
    if (!IsExpired(mail)) continue;
    // The loop holds a reference, so the live record is marked while the packet is being built.
    mail.TYPE = static_cast<int32_t>(kMAIL_TYPE::Expire);
    SetMailEntry(packet, mail, nullptr);
  }
  if (packet.empty()) return std::nullopt;
  return packet;
}

Json PacketBuilder::OpenMailPacket(const Mail& mail) {
  Json packet = Json::object();
  SetMailEntry(packet, mail, {{"OPEN_DT", m_Now}});
  return packet;
}

PacketBuilder::OpenMailAll PacketBuilder::OpenMailAllPacket(const std::vector<Mail*>& mails) {
  OpenMailAll result{Json::object(), false};
  for (const Mail* mail : mails) {
    if (IsExpired(*mail)) {
      SetMailEntry(result.packet, *mail, nullptr);
      result.isAnyExpired = true;
    } else if (mail->OPEN_DT == 0) {
      // A mail that is neither expired nor unopened gets no entry, so the packet can stay empty.
      SetMailEntry(result.packet, *mail, {{"OPEN_DT", m_Now}});
    }
  }
  return result;
}

Json PacketBuilder::DeleteMailPacket(const std::vector<Mail*>& mails) {
  Json packet = Json::object();
  for (const Mail* mail : mails) SetMailEntry(packet, *mail, nullptr);
  return packet;
}

std::optional<Json> PacketBuilder::ObtainMailPacket(const std::vector<Mail*>& mails,
                                                    const std::vector<QtyData>& amounts) {
  Json packet = Json::object();
  for (const Mail* mail : mails) {
    // One expired mail drops the whole packet, before any item is added.
    if (IsExpired(*mail)) return std::nullopt;
    SetMailEntry(packet, *mail, {{"OBTAIN_DT", m_Now}});
  }
  Json obtained = Json::object();
  // Repeated items add up: with 5 owned, amounts of 2 and 3 write 7 and then 10.
  for (const QtyData& amount : amounts) AddObtainedItem(packet, obtained, amount.INDEX, amount.QTY);
  AddObtainSection(packet, obtained);
  return packet;
}
