#pragma once

#include <cstdint>
#include <vector>

#include "data/user/UserRecords.h"

// The mail screens keep mail ids and find the live records when they act: a merge may
// replace the records of the MAIL list.
Mail* FindUserMail(int64_t mailId);
// The live records of those ids that are still in the list, in the order given.
std::vector<Mail*> FindUserMails(const std::vector<int64_t>& mailIds);
// A mail whose rewards are still to be taken.
bool IsObtainableMail(const Mail& mail);
