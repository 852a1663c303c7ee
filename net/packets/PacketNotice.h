#pragma once

#include <cstdint>

#include "engine/util/Enum.h"

// What the change requests tell the screens after a reply or a refusal. The screens that
// receive them follow NetworkManager::OnPacketNotice: the bag's UpdateResult, the
// mailbox's UpdateMail and ObtainMailAll, closing the mail popup, and the end of a run
// reset (fade, closing the game screens, back to the lobby).
QM_ENUM(kPACKET_NOTICE, int32_t, BagUpdateResult, MailboxUpdateMail, MailboxObtainMailAll,
        CloseMailDetailPopup, ResetFinished)
