#pragma once

#include <cstdint>
#include <string>

#include "data/user/ConfigData.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "ui/UILabel.h"
#include "ui/UIProgressBar.h"
#include "ui/UISprite.h"

// The settings: volumes, push, vibration, language and the personal-advert consent, stored
// in the configuration record as they change, and the account actions (link, log out, drop,
// change of name, run reset), the privacy pages and the contact mail. Over day play or a
// story the actions that leave the lobby are hidden.
class UIConfig : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UIConfig)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (UpdateLinkAccount, 0), (ContactUs, 1))

  static constexpr const char* kACTIVE_TAP_IMAGE_NAME = "common_bt10";
  static constexpr const char* kDEACTIVE_TAP_IMAGE_NAME = "common_bt7";

  void VisitFields(engine::FieldVisitor& v) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  // Stores the record, whose volumes are saved only here.
  void DisposeObject() override;
  void OnEscapeEvent() override;
  void Notify(const Quillmark::EnumMessage& message) override;

  void UpdateSoundVolumn();
  void UpdatePush();
  void UpdateVibration();
  void UpdateLanguage();
  void UpdateLinkAccount();
  // Shows the choice being edited; unless isInit also applies and stores it.
  void UpdatePersonalAd(bool isInit);

  void OnTouchBGM(float volume);
  void OnTouchEffect(float volume);
  void OnTouchBtnPush();
  void OnTouchBtnVibration();
  void OnTouchBtnKorean();
  void OnTouchBtnEnglish();
  void OnTouchDefault();
  void OnTouchPrivacy();
  void OnTouchPersonalAdInfo();
  void OnTouchPersonalAd();
  void OnTouchDoNotSell();
  void OnTouchToS();
  void OnTouchPrivacyPolicy();
  void OnTouchBtnReset();
  void OnTouchBtnLogOut();
  void OnTouchAccountDrop();
  void OnTouchBtnLinkAccount();
  void OnTouchBtnInputName();
  void OnTouchBtnContactUs();

  // Restarts the game's screens in the language through the logo, back to the lobby.
  void ChangeLanguage(const std::string& language);

  std::string kACTIVE_BTN_IMAGE_NAME = "bt_10";
  std::string kDEACTIVE_BTN_IMAGE_NAME = "bt_12";
  engine::Color kDEACTIVE_BTN_COLOR{0.5f, 0.5f, 0.5f, 1};
  engine::Color kACTIVE_FONT_COLOR{1, 1, 1, 1};
  engine::Color kDEACTIVE_FONT_COLOR{0.5f, 0.5f, 0.5f, 1};
  std::string kPRIVACY_URL = "https://quillmark.example/privacy";
  std::string kCCPA_URL = "https://quillmark.example/donotsell";

 private:
  void OnTouchLanguage(const std::string& language, int32_t confirmTextCode);
  // The page's address for the current language, in the system browser.
  void OpenPage(const std::string& address) const;
  // Through the logo's log-out back to the title and its login popup.
  void LogOut();
  void SaveAndApplyPush();

  engine::Ref<ui::UISlider> m_SliderOfBGM;
  engine::Ref<ui::UISlider> m_SliderOfSFX;
  engine::Ref<ui::UISprite> m_SpriteOfLinkAccountBG;
  engine::Ref<ui::UILabel> m_LabelOfLinkAccount;
  engine::Ref<engine::GameObject> m_RootOfPushOn;
  engine::Ref<engine::GameObject> m_RootOfVibrationOn;
  engine::Ref<ui::UISprite> m_SpriteOfKorean;
  engine::Ref<ui::UISprite> m_SpriteOfEnglish;
  engine::Ref<ui::UILabel> m_LabelOfKorean;
  engine::Ref<ui::UILabel> m_LabelOfEnglish;
  engine::Ref<engine::GameObject> m_RootOfBtnLogOut;
  engine::Ref<engine::GameObject> m_RootOfBtnInputName;
  engine::Ref<ui::UISprite> m_SpriteOfBtnDefault;
  engine::Ref<engine::GameObject> m_RootOfDefault;
  engine::Ref<ui::UISprite> m_SpriteOfBtnPrivacy;
  engine::Ref<engine::GameObject> m_RootOfPrivacy;
  engine::Ref<ui::UILabel> m_LabelOfPersonalAd;
  engine::Ref<engine::GameObject> m_RootOfActivePersonalAd;
  engine::Ref<engine::GameObject> m_RootOfDeactivePersonalAd;
  engine::Ref<engine::GameObject> m_RootOfPersonalAdInfo;
  engine::Ref<engine::GameObject> m_RootOfPrivacyAOS;
  engine::Ref<engine::GameObject> m_RootOfPrivacyIOS;

  bool m_IsPersonalAd = false;
  ConfigData* m_ConfigData = nullptr;
  engine::Connection m_BGMConnection;
  engine::Connection m_SFXConnection;
};
