/*
 * Registers the component types and builds the scene in which the game starts. Registration has to
 * come before any template is loaded. In the scene, objects are found by tag, so everything the
 * start-up object looks up is created ahead of it.
 */
#include "app/StartupScene.h"

#include <string>

#include "app/Initialization.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioSource.h"
#include "engine/media/RegisterMediaComponents.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/RegisterFrameworkComponents.h"
#include "framework/core/kTAG.h"
#include "screens/RegisterScreenComponents.h"
#include "story/RegisterStoryComponents.h"
#include "ui/RegisterUiComponents.h"
#include "ui/UICamera.h"

namespace {

// Uses the enumerator's spelling as both object name and tag; a null parent puts the object at the
// top of the scene.
engine::GameObject* CreateTagged(engine::Scene& scene, kTAG tag, engine::GameObject* parent) {
  const std::string name(engine::EnumName(tag));
  engine::GameObject* object = scene.CreateObject(name, parent);
  object->SetTag(name);
  return object;
}

void AddAudioChannel(engine::Scene& scene, kTAG tag, engine::AudioBus bus) {
  auto* channel = CreateTagged(scene, tag, nullptr)->AddComponent<engine::AudioSource>();
  channel->SetBus(bus);
}

}  // namespace

void RegisterGameComponents() {
  ui::RegisterUiComponents();
  engine::RegisterMediaComponents();
  Quillmark::RegisterFrameworkComponents();
  RegisterStoryComponents();
  RegisterScreenComponents();
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Add<Initialization>();
}

engine::GameObject* BuildStartupScene(engine::Scene& scene) {
  engine::GameObject* root = CreateTagged(scene, kTAG::UIRoot, nullptr);
  CreateTagged(scene, kTAG::MainCamera, root);
  // Only this one gets a UICamera; the two other camera objects are merely tagged.
  CreateTagged(scene, kTAG::FrontUICamera, root)->AddComponent<ui::UICamera>();
  CreateTagged(scene, kTAG::PopupCamera, root);
  AddAudioChannel(scene, kTAG::AudioSourceForBGM, engine::AudioBus::Music);
  AddAudioChannel(scene, kTAG::AudioSourceForEffect, engine::AudioBus::Effects);
  engine::GameObject* start = CreateTagged(scene, kTAG::Initialization, nullptr);
  // Kept last because Awake runs the start-up, which needs the root and both audio channels.
  start->AddComponent<Initialization>();
  return start;
}
