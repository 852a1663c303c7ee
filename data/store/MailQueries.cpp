/*
 * Decides whether a mail is outside its time window and finds its text in the current language,
 * adding that text to the mail when it has none.
 */
#include <algorithm>

#include "data/store/DataManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"

namespace {

constexpr int32_t kTUTORIAL_MAIL_TITLE = 8300;
constexpr int32_t kTUTORIAL_MAIL_MESSAGE = 8301;

}  // namespace

bool DataManager::GetIsExpireMail(const Mail& mail, int64_t localNow) {
  if (mail.TYPE != static_cast<int32_t>(kMAIL_TYPE::Expire)) return false;
  // Both ends 0 means no window is set, so the mail does not expire.
  if (mail.STDT == 0 && mail.EDDT == 0) return false;
  // Both ends belong to the window: with 100 to 200, times 100 and 200 are still valid, 99 and 201
  // are not.
  return !(mail.STDT <= localNow && localNow <= mail.EDDT);
}

MailLocalization& DataManager::GetMailLocalization(Mail& mail) {
  const std::string language = Quillmark::LocalizationSettings::Instance().GetCurrentLanguage();
  auto found = std::find_if(
      mail.LOCALIZATION.begin(), mail.LOCALIZATION.end(),
      [&language](const MailLocalization& entry) { return entry.LANGUAGE == language; });
  if (found != mail.LOCALIZATION.end()) return *found;

  MailLocalization entry;
  entry.LANGUAGE = language;
  if (mail.TYPE == static_cast<int32_t>(kMAIL_TYPE::Tutorial)) {
    const Quillmark::TextManager& texts = *Quillmark::TextManager::Instance();
    entry.TITLE = texts.GetBundleText(kTUTORIAL_MAIL_TITLE);
    entry.MESSAGE = texts.GetBundleText(kTUTORIAL_MAIL_MESSAGE);
  }
  // Replaces the entries of other languages too. The returned reference points into this list and
  // lasts only until the list changes again.
  mail.LOCALIZATION = {entry};
  return mail.LOCALIZATION.front();
}
