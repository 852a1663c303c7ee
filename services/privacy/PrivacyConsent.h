#pragma once

namespace Quillmark {

// What the player's consent allows the outside clients, as applied after sign-in.
struct PrivacyConsent {
  // False while the consent question has not been answered (its update or form failed):
  // nothing is then allowed that needs consent.
  bool isAsked = false;
  // Advertising client: personalised adverts and the do-not-sell flag.
  bool personalAd = false;
  bool doNotSell = true;
  // Cloud backend analytics: analytics storage and advert storage.
  bool analytics = false;
  // Offer-wall privacy policy.
  bool offerwallUserConsent = false;
  bool belowConsentAge = false;
};

}  // namespace Quillmark
