/*
 * Builds the world that widget tests run in and lets them read back which sounds were started. The
 * constructor goes from the ground up: process-wide backends, component registration, tagged scene
 * objects, and then the managers, which are told those tags. Sounds end up in a recording backend,
 * from which SoundsPlayed takes the names.
 */
#include "tests/framework/WidgetFixture.h"

#include "engine/media/AudioSource.h"
#include "engine/media/RegisterMediaComponents.h"
#include "engine/store/KeyValueStore.h"
#include "framework/core/kTAG.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/PreferenceManager.h"
#include "framework/screens/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"
#include "framework/widgets/RegisterFrameworkWidgets.h"
#include "ui/RegisterUiComponents.h"

namespace test {
namespace {

// The enum's name serves as both object name and tag. With a null bus the object gets no audio
// source.
void AddTagged(engine::Scene& scene, kTAG tag, engine::AudioBus* bus) {
  const std::string name(engine::EnumName(tag));
  engine::GameObject* object = scene.CreateObject(name);
  object->SetTag(name);
  if (bus) object->AddComponent<engine::AudioSource>()->SetBus(*bus);
}

}  // namespace

WidgetTest::WidgetTest() : audio(std::make_shared<engine::RecordingAudioBackend>()) {
  using namespace Quillmark;
  engine::AudioBackend::SetCurrent(audio);
  // An in-memory store gives each test fresh preferences and leaves no file behind.
  engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
  ui::RegisterUiComponents();
  engine::RegisterMediaComponents();
  RegisterFrameworkWidgets();
  engine::Scene& scene = harness.scene();
  AddTagged(scene, kTAG::UIRoot, nullptr);
  engine::AudioBus music = engine::AudioBus::Music, effects = engine::AudioBus::Effects;
  AddTagged(scene, kTAG::AudioSourceForBGM, &music);
  AddTagged(scene, kTAG::AudioSourceForEffect, &effects);
  GameManager::Instance()->Initialization(kTAG::UIRoot, 720, 1280, ScreenOrientation::Portrait);
  PoolManager::Instance()->Initialization(kTAG::UIRoot);
  SoundManager* sound = SoundManager::Instance();
  sound->SetAudioSourceForBGMTag(kTAG::AudioSourceForBGM);
  sound->SetAudioSourceForEffectTag(kTAG::AudioSourceForEffect);
  sound->SetBGMRootPath("Sounds/BGM/");
  sound->SetEffectRootPath("Sounds/SFX/");
  // Saved before the texts are loaded, so the language is already chosen by then.
  PreferenceManager::Instance()->SaveString(LocalizationSettings::kPREFERENCE_KEY, "English");
  TextManager::Instance()->LoadLocalTextFile("Scripts/STRING_LOCAL", true);
}

WidgetTest::~WidgetTest() {
  // The current backend is process-wide; replacing it keeps later sounds out of this test's
  // recording.
  engine::AudioBackend::SetCurrent(std::make_shared<engine::RecordingAudioBackend>());
}

std::vector<std::string> WidgetTest::SoundsPlayed() const {
  std::vector<std::string> names;
  for (const engine::RecordingAudioBackend::Voice& voice : audio->Voices()) {
    names.push_back(voice.sound);
  }
  return names;
}

}  // namespace test
