/*
 * Looks mail up by id in the user's MAIL list; the pointers lead into that vector, so use them at
 * once and do not store them.
 */
#include "screens/mail/MailRecords.h"

#include "data/store/DataManager.h"

Mail* FindUserMail(int64_t mailId) {
  for (Mail& mail : DataManager::Instance()->UserData().MAIL) {
    if (mail.MAIL_ID == mailId) return &mail;
  }
  return nullptr;
}

std::vector<Mail*> FindUserMails(const std::vector<int64_t>& mailIds) {
  std::vector<Mail*> mails;
  for (int64_t id : mailIds) {
    if (Mail* mail = FindUserMail(id)) mails.push_back(mail);
  }
  return mails;
}

bool IsObtainableMail(const Mail& mail) {
  return !mail.REWARD.empty() && mail.OBTAIN_DT == 0;
}
