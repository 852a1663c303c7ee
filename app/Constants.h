/*
 * Collects compile-time numbers and texts in a struct without state, so they can be read at any
 * point of the start-up. Some numbers are used directly, others are only keys whose value has to
 * be looked up in the value table, and the paths are handed to the managers that create screens
 * and pooled objects. The start-up, for example, gives the toast path to the pool manager and the
 * logo path to the game manager. Static constexpr members are implicitly inline, so no source file
 * has to define them.
 */
#pragma once

#include <cstdint>

// The game's constants: numbers, screen template paths and keys of the value table.
struct Constants {
  static constexpr int32_t kVERSION = 40;
  static constexpr int32_t kUSER = 1;
  // Not the same as 0, which the bot's planner reads as "costs nothing" in a schedule's payment
  // code.
  static constexpr int32_t kEMPTY_CODE = -1;
  // Equals three schedules of three days each, as the bot's planner counts them. It is written out
  // rather than computed, so a change to the group count below does not carry over.
  static constexpr int32_t kSCHEDULE_ACTIVE_COUNT = 9;
  // The bot's planner uses this number twice: as the count of schedules in one plan and as the
  // count of days each schedule is paid for. A row that costs 50 a day therefore needs 150 in
  // hand, and changing the constant moves both meanings at once.
  static constexpr int32_t kSCHEDULE_ACTIVE_GROUP_COUNT = 3;
  // The --bot help text spells out day 180 by hand, so it does not follow a change here.
  static constexpr int32_t kMAX_DATE = 180;
  // {0}: the bundle's member name (BG, Illust ...), {1}: the picture name.
  static constexpr const char* kBUNDLE_IMAGE_PATH = "Textures/{0}/{1}";

  // Keys of the value table, consecutive: readers add offsets to the price and recovery keys.
  static constexpr int32_t kVALUE_SCHEDULE_AD_WAIT_TIME = 10000;
  // Diamond comes before coin in the price pair: 10001 + 0 is the first price and 10001 + 1 =
  // 10002 the second. Swapping the two would make a reader that adds an offset fetch the wrong
  // price.
  static constexpr int32_t kVALUE_SCHEDULE_RETRY_DIA_PRICE = 10001;
  static constexpr int32_t kVALUE_SCHEDULE_RETRY_COIN_PRICE = 10002;
  // The recovery keys keep the order of the prices and add the free case at the end: 10003 + 0, +
  // 1 and + 2 give 10003, 10004 and 10005. A key inserted between them would shift what the
  // offsets reach.
  static constexpr int32_t kVALUE_SCHEDULE_RETRY_DIA_RECOVERY_QTY = 10003;
  static constexpr int32_t kVALUE_SCHEDULE_RETRY_COIN_RECOVERY_QTY = 10004;
  static constexpr int32_t kVALUE_SCHEDULE_RETRY_FREE_RECOVERY_QTY = 10005;
  // From here on the keys stand outside the price and recovery groups, but their numbers still
  // have to match the rows of the value table.
  static constexpr int32_t kVALUE_RANDOM_BOX_REWARD_COIN_QTY = 10006;
  static constexpr int32_t kVALUE_FIRST_TIME_COIN_QTY = 10007;
  static constexpr int32_t kVALUE_WARNING_MIN_LIFE_STAT = 10008;
  static constexpr int32_t kVALUE_STATE_PROGRESS_BAR_MAX = 10009;
  static constexpr int32_t kVALUE_SCHEDULE_GRADE_MAX = 10010;
  static constexpr int32_t kVALUE_LOBBY_AD_REWARD_QTY = 10011;
  static constexpr int32_t kVALUE_LOBBY_AD_WAIT_TIME = 10012;
  static constexpr int32_t kVALUE_REVIEW_DATE = 10013;
  // Ends the run, so 10015 is the first following number not taken here.
  static constexpr int32_t kVALUE_DEACTIVE_EYES_FACE_NUM = 10014;

  // Screen, popup and slot templates in the resource folder.
  static constexpr const char* kPREFAB_UI_BAG = "Prefabs/UI/Bag/UIBag";
  // Paths have no file extension, and the part after the last slash is the template's own name.
  // The compiler cannot check that the template exists, so a misspelt path is noticed only when
  // something tries to load it.
  static constexpr const char* kPREFAB_UI_BAG_STAT_BAR_SLOT = "Prefabs/UI/Bag/UIBagStatBarSlot";
  static constexpr const char* kPREFAB_UI_CHEAT = "Prefabs/UI/Cheat/UICheat";
  static constexpr const char* kPREFAB_UI_CHEAT_SLOT = "Prefabs/UI/Cheat/UICheatSlot";
  static constexpr const char* kPREFAB_UI_CHEAT_OPTION = "Prefabs/UI/Cheat/UICheatOption";
  static constexpr const char* kPREFAB_UI_GALLERY = "Prefabs/UI/Gallery/UIGallery";
  // The mixed-case ending is part of the identifier, so code has to spell it exactly this way.
  static constexpr const char* kPREFAB_UI_GALLERY_Illust = "Prefabs/UI/Gallery/UIGalleryIllust";
  static constexpr const char* kPREFAB_UI_GALLERY_SLOT = "Prefabs/UI/Gallery/UIGallerySlot";
  static constexpr const char* kPREFAB_UI_GALLERY_SHARE = "Prefabs/UI/Gallery/UIGalleryShare";
  static constexpr const char* kPREFAB_UI_COMMON_ASSET_DIRECTION =
      "Prefabs/UI/Common/UIAssetDirection";
  static constexpr const char* kPREFAB_UI_COMMON_BOTTOM_BAR = "Prefabs/UI/Common/UIBottomBar";
  static constexpr const char* kPREFAB_UI_COMMON_BOTTOM_BAR_SLOT =
      "Prefabs/UI/Common/UIBottomBarSlot";
  static constexpr const char* kPREFAB_UI_COMMON_FADE = "Prefabs/UI/Common/UIFade";
  static constexpr const char* kPREFAB_UI_COMMON_INPUT_NAME = "Prefabs/UI/Common/UIInputName";
  static constexpr const char* kPREFAB_UI_COMMON_ITEM_INFO = "Prefabs/UI/Common/UIItemInfo";
  static constexpr const char* kPREFAB_UI_COMMON_ITEM_STAT_SLOT =
      "Prefabs/UI/Common/UIItemStatSlot";
  static constexpr const char* kPREFAB_UI_COMMON_ITEM_SLOT = "Prefabs/UI/Common/UIItemSlot";
  // The start-up creates a pool of UIToast from this path before any screen is opened.
  static constexpr const char* kPREFAB_UI_COMMON_TOAST = "Prefabs/UI/Common/UIToast";
  // Pooled at start-up as well, under the same type that is set as the game manager's touch
  // effect.
  static constexpr const char* kPREFAB_UI_COMMON_TOUCH_EFFECT = "Prefabs/UI/Common/UITouchEffect";
  static constexpr const char* kPREFAB_UI_COMMON_PERMISSION = "Prefabs/UI/Common/UIPermission";
  // The path says UIPopup while the component type pooled from it is UIPopUp. Keep each spelling
  // in its own place.
  static constexpr const char* kPREFAB_UI_COMMON_POPUP = "Prefabs/UI/Common/UIPopup";
  static constexpr const char* kPREFAB_UI_COMMON_LOGIN_POPUP = "Prefabs/UI/Common/UILoginPopup";
  static constexpr const char* kPREFAB_UI_COMMON_NETWORK_PROGRESS =
      "Prefabs/UI/Common/UINetworkProgress";
  static constexpr const char* kPREFAB_UI_COMMON_NOTICE = "Prefabs/UI/Common/UINotice";
  static constexpr const char* kPREFAB_UI_COMMON_NOTICE_SLOT = "Prefabs/UI/Common/UINoticeSlot";
  static constexpr const char* kPREFAB_UI_COMMON_TOP_BAR = "Prefabs/UI/Common/UITopBar";
  static constexpr const char* kPREFAB_UI_COMMON_PRIVACY_POPUP = "Prefabs/UI/Common/UIPrivacyPopup";
  static constexpr const char* kPREFAB_UI_COMMON_AGE_POPUP = "Prefabs/UI/Common/UIAgePopup";
  static constexpr const char* kPREFAB_UI_COMMON_AGE_SLOT = "Prefabs/UI/Common/UIAgeSlot";
  // This and the slot below lie in the Common folder although their names lack the COMMON part, so
  // the folder cannot be worked out from the constant's name.
  static constexpr const char* kPREFAB_UI_FREE_CHARGE_POPUP = "Prefabs/UI/Common/UIFreeChargePopup";
  static constexpr const char* kPREFAB_UI_FREE_CHARGE_SLOT = "Prefabs/UI/Common/UIFreeChargeSlot";
  static constexpr const char* kPREFAB_UI_COSTUME = "Prefabs/UI/Costume/UICostume";
  static constexpr const char* kPREFAB_UI_COSTUME_SLOT = "Prefabs/UI/Costume/UICostumeSlot";
  static constexpr const char* kPREFAB_UI_COSTUME_STAT_SLOT =
      "Prefabs/UI/Costume/UICostumeStatSlot";
  static constexpr const char* kPREFAB_UI_CONFIG = "Prefabs/UI/Config/UIConfig";
  // The template name leaves out Config; only the folder shows it.
  static constexpr const char* kPREFAB_UI_CONFIG_LINK_ACCOUNT_POPUP =
      "Prefabs/UI/Config/UILinkAccountPopup";
  static constexpr const char* kPREFAB_UI_LOBBY = "Prefabs/UI/Lobby/UILobby";
  static constexpr const char* kPREFAB_UI_STATE = "Prefabs/UI/State/UIState";
  static constexpr const char* kPREFAB_UI_STATE_SLOT = "Prefabs/UI/State/UIStateSlot";
  // The template is spelt UIStat, not UIState as the constant and its folder suggest.
  static constexpr const char* kPREFAB_UI_STATE_WARNING_POPUP =
      "Prefabs/UI/State/UIStatWarningPopup";
  static constexpr const char* kPREFAB_UI_LOADING = "Prefabs/UI/Loading/UILoading";
  // The first screen the start-up pushes, once the backend check has succeeded.
  static constexpr const char* kPREFAB_UI_LOGO = "Prefabs/UI/Logo/UILogo";
  static constexpr const char* kPREFAB_UI_MAIL = "Prefabs/UI/Mail/UIMail";
  static constexpr const char* kPREFAB_UI_MAIL_DETAIL_POPUP = "Prefabs/UI/Mail/UIMailDetailPopup";
  static constexpr const char* kPREFAB_UI_MAIL_SLOT = "Prefabs/UI/Mail/UIMailSlot";
  static constexpr const char* kPREFAB_UI_MAIL_ITEM_SLOT = "Prefabs/UI/Mail/UIMailItemSlot";
  static constexpr const char* kPREFAB_UI_PERFORM = "Prefabs/UI/Perform/UIPerform";
  static constexpr const char* kPREFAB_UI_PERFORM_TAB_SLOT = "Prefabs/UI/Perform/UIPerformTabSlot";
  static constexpr const char* kPREFAB_UI_PERFORM_SLOT = "Prefabs/UI/Perform/UIPerformSlot";
  static constexpr const char* kPREFAB_UI_PROLOGUE = "Prefabs/UI/Prologue/UIPrologue";
  static constexpr const char* kPREFAB_UI_SHOP = "Prefabs/UI/Shop/UIShop";
  static constexpr const char* kPREFAB_UI_SHOP_SLOT = "Prefabs/UI/Shop/UIShopSlot";
  static constexpr const char* kPREFAB_UI_SHOP_TAB_SLOT = "Prefabs/UI/Shop/UIShopTabSlot";
  static constexpr const char* kPREFAB_UI_STORE = "Prefabs/UI/Store/UIStore";
  static constexpr const char* kPREFAB_UI_STORE_SLOT = "Prefabs/UI/Store/UIStoreSlot";
  static constexpr const char* kPREFAB_UI_SCHEDULE = "Prefabs/UI/Schedule/UISchedule";
  static constexpr const char* kPREFAB_UI_SCHEDULE_ENDING = "Prefabs/UI/Schedule/UIScheduleEnding";
  static constexpr const char* kPREFAB_UI_SCHEDULE_SLOT = "Prefabs/UI/Schedule/UIScheduleSlot";
  static constexpr const char* kPREFAB_UI_SCHEDULE_GRADE_SLOT =
      "Prefabs/UI/Schedule/UIScheduleGradeSlot";
  static constexpr const char* kPREFAB_UI_SCHEDULE_ACTIVE = "Prefabs/UI/Schedule/UIScheduleActive";
  static constexpr const char* kPREFAB_UI_SCHEDULE_ACTIVE_RETRY =
      "Prefabs/UI/Schedule/UIScheduleActiveRetry";
  static constexpr const char* kPREFAB_UI_SCHEDULE_ACTIVE_RESULT =
      "Prefabs/UI/Schedule/UIScheduleActiveResult";
  static constexpr const char* kPREFAB_UI_SCHEDULE_ACTIVE_SLOT =
      "Prefabs/UI/Schedule/UIScheduleActiveSlot";
  // Not the same template as kPREFAB_UI_STATE_SLOT, which lies in the State folder.
  static constexpr const char* kPREFAB_UI_SCHEDULE_STATE_SLOT =
      "Prefabs/UI/Schedule/UIScheduleStateSlot";
  static constexpr const char* kPREFAB_UI_SCHEDULE_SEARCH = "Prefabs/UI/Schedule/UIScheduleSearch";
  static constexpr const char* kPREFAB_UI_SCHEDULE_SEARCH_REWARD_POPUP =
      "Prefabs/UI/Schedule/UIScheduleSearchRewardPopup";
  static constexpr const char* kPREFAB_UI_SCHEDULE_SEARCH_FAIL_POPUP =
      "Prefabs/UI/Schedule/UIScheduleSearchFailPopup";
  static constexpr const char* kPREFAB_UI_SCHEDULE_SEARCH_SLOT =
      "Prefabs/UI/Schedule/UIScheduleSearchSlot";
  // Pushed when the logo screen has closed; the start-up object's own chain ends with it.
  static constexpr const char* kPREFAB_UI_TITLE = "Prefabs/UI/Title/UITitle";
  static constexpr const char* kPREFAB_UI_TUTORIAL = "Prefabs/UI/Tutorial/UITutorial";
  static constexpr const char* kPREFAB_UI_VALID_CLIENT = "Prefabs/UI/ValidClient/UIValidClient";
  // The VN and STORY constants below share the VisualNovel folder, so the prefix does not tell
  // where a template lies. Several template names are also longer or shorter than the constant's:
  // BG stands for UIBackground here.
  static constexpr const char* kPREFAB_UI_VN_BG = "Prefabs/UI/VisualNovel/UIBackground";
  static constexpr const char* kPREFAB_UI_VN_CHARACTER = "Prefabs/UI/VisualNovel/UICharacter";
  // The template is plain UIDebug, without the Story part that the log, option and shadow
  // templates carry.
  static constexpr const char* kPREFAB_UI_STORY_DEBUG = "Prefabs/UI/VisualNovel/UIDebug";
  static constexpr const char* kPREFAB_UI_VN_FAVOR = "Prefabs/UI/VisualNovel/UIFavor";
  static constexpr const char* kPREFAB_UI_VN_ILLUST = "Prefabs/UI/VisualNovel/UIIllust";
  static constexpr const char* kPREFAB_UI_VN_SCREEN_EFFECT =
      "Prefabs/UI/VisualNovel/UIScreenEffect";
  static constexpr const char* kPREFAB_UI_VN_SCRIPT = "Prefabs/UI/VisualNovel/UIScript";
  static constexpr const char* kPREFAB_UI_VN_SELECT = "Prefabs/UI/VisualNovel/UISelect";
  static constexpr const char* kPREFAB_UI_STORY_LOG = "Prefabs/UI/VisualNovel/UIStoryLog";
  static constexpr const char* kPREFAB_UI_STORY_LOG_SLOT = "Prefabs/UI/VisualNovel/UIStoryLogSlot";
  static constexpr const char* kPREFAB_UI_STORY_OPTION = "Prefabs/UI/VisualNovel/UIStoryOption";
  static constexpr const char* kPREFAB_UI_STORY_SHADOW = "Prefabs/UI/VisualNovel/UIStoryShadow";
  // Lies in the Popup folder, while the popup itself is under Common.
  static constexpr const char* kPREFAB_UI_POPUP_BUTTON = "Prefabs/UI/Popup/UIPopUpButton";
};
