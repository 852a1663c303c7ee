#pragma once

#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "framework/core/SObject.h"

// The start-up object of the one scene: sets up the framework, settles consent, checks
// the backend and opens the logo screen, then the title screen. Nothing here runs twice.
class Initialization : public Quillmark::SObject {
  QM_COMPONENT(Initialization)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;
  void DisposeObject() override {}

  // Steps 1 to 6: framework, sound channels, defaults, then the consent question.
  void OnCreate();
  // The framework defaults: texts, configuration, pools, popup texts and sounds, volumes.
  void DefaultInit();
  // Consent is settled: the backend check, play time and notifications, side by side.
  void InitToReady();
  void InitFirebase();
  // On the main thread; a failed check leaves the player on popup 1806.
  void OnDependencyChecked(bool success);
  // The logo screen has closed.
  void StartGame();

  std::string kSOUND_BGM_DIRECTORY = "Sounds/BGM/";
  std::string kSOUND_SFX_DIRECTORY = "Sounds/SFX/";
  std::string kSTRING_LOCAL_DIRECTORY = "Scripts/STRING_LOCAL";

 protected:
  void Awake() override { OnCreate(); }
};
