/*
 * Builds the world that screen tests run in: a recording audio backend, a store in memory,
 * registered components, tagged scene objects and the managers that find them by tag, then texts,
 * settings and tables. The constructor's order matters, because later steps use what earlier ones
 * put in place. The helpers feed user data in, read labels and new sounds out, and save a picture
 * of the scene. Much of this state is global, so each test sets it up afresh.
 */
#include "tests/screens/common/HudFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/store/DataManager.h"
#include "data/tables/TableManager.h"
#include "engine/media/AudioSource.h"
#include "engine/media/RegisterMediaComponents.h"
#include "engine/render/Display.h"
#include "engine/store/KeyValueStore.h"
#include "framework/core/RegisterFrameworkComponents.h"
#include "framework/core/kTAG.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/PreferenceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/text/TextManager.h"
#include "screens/RegisterScreenComponents.h"
#include "story/RegisterStoryComponents.h"
#include "ui/RegisterUiComponents.h"
#include "ui/UICamera.h"
#include "ui/UILabel.h"
#include "ui/UiDrawing.h"

namespace test {
namespace {

using namespace Quillmark;

// The object's name and its tag are both the enum value's name, so a lookup by tag finds it.
engine::GameObject* AddTagged(engine::Scene& scene, kTAG tag) {
  const std::string name(engine::EnumName(tag));
  engine::GameObject* object = scene.CreateObject(name);
  object->SetTag(name);
  return object;
}

// A file that can't be opened gives an empty string and no error.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

HudTest::HudTest() : audio(std::make_shared<engine::RecordingAudioBackend>()) {
  // The fixture keeps its own pointer to the recorder, so NewSounds can read what the engine
  // played.
  engine::AudioBackend::SetCurrent(audio);
  // With the store in memory, preferences saved by a test don't reach the disk.
  engine::KeyValueStore::SetShared(engine::KeyValueStore::OpenInMemory());
  // Component types are registered before the scene is filled and before the managers start.
  ui::RegisterUiComponents();
  engine::RegisterMediaComponents();
  RegisterFrameworkComponents();
  RegisterStoryComponents();
  RegisterScreenComponents();
  engine::Scene& scene = harness.scene();
  // The managers below are given tags and not objects, so the tagged objects have to be there
  // first. Music and effects each have a source on their own bus.
  AddTagged(scene, kTAG::UIRoot)->AddComponent<ui::UICamera>();
  AddTagged(scene, kTAG::AudioSourceForBGM)
      ->AddComponent<engine::AudioSource>()
      ->SetBus(engine::AudioBus::Music);
  AddTagged(scene, kTAG::AudioSourceForEffect)
      ->AddComponent<engine::AudioSource>()
      ->SetBus(engine::AudioBus::Effects);
  GameManager::Instance()->Initialization(kTAG::UIRoot, 720, 1280, ScreenOrientation::Portrait);
  PoolManager::Instance()->Initialization(kTAG::UIRoot);
  SoundManager* sound = SoundManager::Instance();
  sound->SetAudioSourceForBGMTag(kTAG::AudioSourceForBGM);
  sound->SetAudioSourceForEffectTag(kTAG::AudioSourceForEffect);
  sound->SetBGMRootPath("Sounds/BGM/");
  sound->SetEffectRootPath("Sounds/SFX/");
  // A language has to be chosen and its texts loaded before a screen shows any; a test can call
  // this again to switch.
  UseLanguage("English");
  DataManager::Instance()->LoadConfigData();
  TableManager::Instance()->Initialization();
}

void HudTest::UseLanguage(const std::string& language) {
  // Saved before the texts load, so that loading can go by the new language.
  PreferenceManager::Instance()->SaveString(LocalizationSettings::kPREFERENCE_KEY, language);
  TextManager* texts = TextManager::Instance();
  texts->LoadLocalTextFile("Scripts/STRING_LOCAL", true);
  // The second text file is read from the source tree and handed over as content, while the first
  // is loaded by its path.
  texts->LoadBundleTextFile(
      ReadFile(std::string(QM_SOURCE_DIR) + "/assets/Bundles/Scripts/STRING_SERVER.json"));
}

HudTest::~HudTest() {
  // Puts a new recorder in place of this test's, so later sounds don't go to a finished test and
  // the engine is never left without a backend.
  engine::AudioBackend::SetCurrent(std::make_shared<engine::RecordingAudioBackend>());
}

void HudTest::SetUser(const std::string& document) {
  DataManager::Instance()->SetUserData(document, kLOGIN_TYPE::Guest);
}

void HudTest::Merge(const std::string& reply) {
  DataManager::Instance()->UpdateUserData(reply);
}

// A missing object or label fails the test with the object's name, or "(missing)", and returns an
// empty text. The test then goes on instead of reading through a null pointer.
std::string HudTest::LabelText(engine::GameObject* object) {
  ui::UILabel* label = object ? object->GetComponent<ui::UILabel>() : nullptr;
  EXPECT_NE(label, nullptr) << (object ? object->Name() : "(missing)") << " has no label";
  return label ? label->Text() : "";
}

// Returns the sounds started since the last call, oldest first. Calling it and dropping the result
// skips the earlier ones.
std::vector<std::string> HudTest::NewSounds() {
  std::vector<std::string> names;
  const auto& voices = audio->Voices();
  for (size_t i = m_SoundsSeen; i < voices.size(); ++i) names.push_back(voices[i].sound);
  m_SoundsSeen = voices.size();
  return names;
}

// Draws the current scene on a display of its own and writes it as a PNG under the given name. The
// picture is for looking at: nothing is compared, and the test fails only if the file can't be
// saved.
void HudTest::Capture(const std::string& name) {
  // Does nothing when the folder is there already.
  std::filesystem::create_directories(QM_BUILD_CAPTURES);
  engine::Display display({.title = "capture", .headless = true});
  engine::DrawList list;
  ui::SubmitWidgets(harness.scene(), list);
  // Widgets are submitted in scene order, so the list is sorted by key before it is drawn.
  list.Sort();
  display.GetRenderer().Draw(list);
  EXPECT_TRUE(display.GetRenderer().Capture().SavePng(std::string(QM_BUILD_CAPTURES) + "/" + name +
                                                      ".png"));
}

}  // namespace test
