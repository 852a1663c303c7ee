#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/MethodTarget.h"
#include "framework/core/SLayer.h"
#include "screens/lobby/LobbyAdCountdown.h"
#include "story/character/UICharacterSlot.h"

namespace ui {
class UILabel;
class UITexture;
}  // namespace ui

// The hub between schedules: the survivor, the day (or the ending once the calendar is
// over), the new-reward badges, the lobby advert reward with its countdown and the ways
// into the schedules, the gallery, the goals and the offer wall.
class UILobby : public Quillmark::SLayer, public engine::MethodTarget {
  QM_COMPONENT(UILobby)

 public:
  QM_CLASS_ENUM_VALUES(kNOTIFY, int32_t, (UpdateUI, 0), (UpdatePerform, 1), (UpdateGallery, 2))
  static constexpr int32_t kTEXT_QUIT = 1800;
  static constexpr int32_t kTEXT_DAY = 8007;
  static constexpr int32_t kTEXT_SCHEDULE = 8005;
  static constexpr int32_t kTEXT_ENDING = 8006;
  static constexpr int32_t kTEXT_AD_READY = 8032;
  static constexpr int32_t kTEXT_NORMAL_ENDING = 1504;

  void VisitFields(engine::FieldVisitor& visitor) override;
  bool InvokeMethod(const std::string& method, const engine::MethodArgument& argument) override;
  void Initialization() override;
  void Show() override;
  void Hide() override;
  void OnEscapeEvent() override;
  void Notify(const Quillmark::EnumMessage& message) override;
  void DisposeObject() override;

  void UpdateUI();
  void UpdateDate();
  void UpdateGallery();
  void UpdatePerform();
  void UpdateAd();
  void UpdateAdTimer();
  // Opens the notice board (not in the review version); the action runs when it closes.
  void ShowNotice(std::function<void()> action);
  void MoveToSchedule();

  void OnTouchSchedule();
  void OnTouchGallery();
  void OnTouchPerform();
  void OnTouchAd();
  void OnTouchFree();
  // Opens the developer story selector; does nothing in a build without developer tools.
  void OnTouchCheat();

  const LobbyAdCountdown& AdCountdown() const { return m_AdCountdown; }

 protected:
  void Update() override;

 private:
  void ShowSurvivor();
  // The top and bottom bars stand over the lobby whenever it refreshes.
  void ShowBars();
  void PlayLobbyTutorial();
  void PlayNormalEnding();
  void SetLabel(const engine::Ref<ui::UILabel>& label, const std::string& text);

  engine::Ref<engine::GameObject> m_RootOfDate;
  engine::Ref<ui::UILabel> m_LabelOfDate;
  engine::Ref<engine::GameObject> m_RootOfEnding;
  engine::Ref<ui::UILabel> m_LabelOfSchedule;
  engine::Ref<engine::GameObject> m_RootOfNewGallery;
  engine::Ref<engine::GameObject> m_RootOfNewPerform;
  engine::Ref<ui::UITexture> m_TextureOfBG;
  engine::Ref<engine::Transform> m_TransOfCharacter;
  engine::Ref<UICharacterSlot> m_CharacterSlot;
  engine::Ref<ui::UILabel> m_LabelOfAdTime;
  engine::Ref<ui::UILabel> m_LabelOfAdReward;
  engine::Ref<engine::GameObject> m_RootOfCheat;
  float m_Tick = 0;
  LobbyAdCountdown m_AdCountdown;
  engine::Connection m_FocusConnection;
  engine::Connection m_StoreConnection;
  engine::Connection m_StoryFadeConnection;
};
