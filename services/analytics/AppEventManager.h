#pragma once

#include <cstdint>
#include <string>

#include "data/tables/ShopData.h"
#include "engine/util/Enum.h"
#include "framework/core/Singleton.h"
#include "services/analytics/AppEventParams.h"
#include "services/offerwall/OfferwallType.h"

namespace Quillmark {

// Analytics events of the game and the player's accumulated play time. Every event is built
// here and handed to FacebookManager's send queue; an event that cannot be built is dropped.
class AppEventManager : public SingletonGameObject<AppEventManager> {
 public:
  // Names of the events; an event is sent under its member's name.
  QM_CLASS_ENUM_VALUES(kEVENT_TYPE, int32_t, (Ingame_banner, 0), (Lobby, 1), (Schedule_start, 2),
                       (Schedule_finish, 3), (Ending, 4), (Love_event, 5), (Game_over, 6),
                       (Payment_dia, 7), (Payment_coin, 8), (Dia_use, 9), (Coin_use, 10),
                       (Item_use, 11), (Lobby_button_click, 12), (Perform, 13))
  // How the player went on after a death.
  QM_CLASS_ENUM_VALUES(kRESURRECTION_TYPE, int32_t, (FreeResurrection, 0), (CoinResurrection, 1),
                       (DiaResurrection, 2), (Reset, 3))
  // The buttons whose touches are logged.
  QM_CLASS_ENUM_VALUES(kBUTTON_TYPE, int32_t, (Offer, 0), (Gallery, 1), (Perform, 2), (Ad, 3),
                       (Dia, 4), (Coin, 5), (Mail, 6), (State, 7), (Bag, 8), (Costume, 9),
                       (Store, 10), (Play, 11), (Setting, 12), (StateDanger, 13))

  static constexpr const char* kOFFERWALL_NAME = "OFFERWALL_";
  static constexpr const char* kPLAY_TIME_KEY = "PlayTime";

  // Takes up the play time stored by earlier runs.
  void Initialization();
  // Seconds of play of every run, this one included.
  double GetPlayTime() const;
  // Keeps the registry's play clock before it is set back (at a sign-in), so play time never
  // goes backwards.
  void KeepPlayClock();

  void IngameBanner(const std::string& name, bool isTouchBanner);
  void Lobby();
  void Schedule(bool isFinish);
  void Ending(const std::string& storyName);
  void LoveEvent(const std::string& storyName);
  void GameOver(const std::string& storyName, kRESURRECTION_TYPE type);
  void Payment(const std::string& shopEvent);
  void AssetUse(const std::string& shopEvent, bool isDia);
  // The same for a shop row by its price: coin or dia; another currency sends nothing.
  void AssetUse(const ShopData& row);
  void ItemUse(const std::string& itemEvent);
  void ButtonEventLog(kBUTTON_TYPE type);
  void Perform(const std::string& performEvent);
  void OfferwallEvent(kOFFERWALL_TYPE type);
  static std::string GetOfferWallName(kOFFERWALL_TYPE type);

  void EventLog(const std::string& name, AppEventParams params, bool isImmediate);
  // The player's progress, added to most events; nothing while the user document is absent.
  static void AddCommonInfo(AppEventParams& params);

 protected:
  // Losing focus stores the play time at once.
  void OnApplicationFocus(bool hasFocus) override;

 private:
  // Sends the event under the member's name with the progress block added.
  void SendWithProgress(kEVENT_TYPE type, AppEventParams params);

  double m_PlayTime = 0;
};

}  // namespace Quillmark
