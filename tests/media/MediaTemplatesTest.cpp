/*
 * Instantiates media components from a JSON template and checks that the resource paths in their
 * fields resolve to clips. SetUp writes a small folder of files, makes it the source of the shared
 * Resources, installs a recording audio backend and registers the components, so template loading
 * needs no audio device. Resources and the current backend are process-wide state, which is why
 * each test sets them before use and clears them afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaLoaders.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/media/RegisterMediaComponents.h"
#include "engine/media/VideoPlayer.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Templates.h"
#include "tests/media/MediaFiles.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Resources;

void WriteText(const std::filesystem::path& file, const std::string& text) {
  media_test::WriteBytes(file, {text.begin(), text.end()});
}

// A resource folder of its own with a sound, two clips (one broken) and a bad video.
class MediaTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    media_test::WriteBytes(folder.Path() / "Sounds/BGM/TITLE.wav", media_test::ToneWav(0.1));
    WriteText(
        folder.Path() / "Animations/FlashOut.json",
        R"({ "length": 1, "curves": [ { "property": "alpha", "keys": [[0, 1], [1, 0]] } ] })");
    // A lone brace is unfinished JSON, so this file exists but cannot be parsed.
    WriteText(folder.Path() / "Animations/Broken.json", "{");
    // These three bytes are enough for the template test, which expects a clip object but never
    // plays it.
    media_test::WriteBytes(folder.Path() / "Textures/Illust/Cut.mp4", {1, 2, 3});
    Resources::SetShared(
        std::make_unique<Resources>(std::vector<std::shared_ptr<engine::AssetSource>>{
            std::make_shared<engine::ResourceFolder>(folder.Path())}));
    // The backend has to be current before a template is instantiated, because an AudioSource with
    // playOnAwake starts its sound right then. Registration is not undone in TearDown, so it must
    // bear being repeated for each test in one process.
    engine::AudioBackend::SetCurrent(backend);
    engine::RegisterMediaComponents();
  }
  void TearDown() override {
    // Fixture members are destroyed after TearDown, so the harness is still there when these two
    // become null.
    Resources::SetShared(nullptr);
    engine::AudioBackend::SetCurrent(nullptr);
  }

  test::TempFolder folder;
  std::shared_ptr<engine::RecordingAudioBackend> backend =
      std::make_shared<engine::RecordingAudioBackend>();
  test::Harness harness;
};

TEST_F(MediaTemplatesTest, ComponentsFromATemplateLoadTheirClipsByResourcePath) {
  engine::GameObject* root =
      engine::Templates::InstantiateJson(engine::Json::parse(R"({ "name": "Screen", "components": [
        { "type": "AudioSource", "fields": { "clip": "Sounds/BGM/title", "music": true,
                                             "loop": true, "playOnAwake": true, "volume": 0.5 } },
        { "type": "Animation", "fields": { "clip": "Animations/FlashOut" } },
        { "type": "ParticleSystem", "fields": { "emissionRate": 8, "sprite": "Snow" } },
        { "type": "VideoPlayer", "fields": { "clip": "Textures/Illust/Cut", "playOnAwake": false } }
      ] })"),
                                         nullptr);
  ASSERT_TRUE(root);
  auto* audio = root->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(audio && audio->Clip());
  // The template asks for "title" while the file is TITLE.wav: the lookup ignores case here, and
  // the clip takes its name from the file, not from the request.
  EXPECT_EQ(audio->Clip()->Name(), "TITLE");
  EXPECT_TRUE(audio->IsPlaying());
  // No frame has been stepped, so the start was recorded during instantiation, with the volume and
  // loop fields already applied.
  EXPECT_EQ(backend->Calls().back(), "Start TITLE Music volume=0.5 pitch=1 loop=1");

  auto* animation = root->GetComponent<engine::Animation>();
  EXPECT_EQ(animation->DefaultClipName(), "FlashOut");
  // The template gives no play field for the animation, so playing on load is its default.
  EXPECT_TRUE(animation->IsPlaying("FlashOut"));

  auto* particles = root->GetComponent<engine::ParticleSystem>();
  EXPECT_FLOAT_EQ(particles->emissionRate, 8);
  EXPECT_EQ(particles->sprite, "Snow");
  EXPECT_TRUE(particles->IsPlaying());

  auto* video = root->GetComponent<engine::VideoPlayer>();
  ASSERT_TRUE(video->Clip());
  EXPECT_EQ(video->Clip()->Name(), "Cut");
  EXPECT_FALSE(video->IsPlaying());
}

TEST_F(MediaTemplatesTest, NamesOutsideTheIndexAndBrokenClipsLoadNothing) {
  Resources& resources = Resources::Shared();
  // LOBBY was never written, but TITLE.wav does exist: the parent step and the backslashes alone
  // must keep those two spellings from finding it.
  for (const char* path :
       {"Sounds/BGM/LOBBY", "../Sounds/BGM/TITLE", "/etc/passwd", "Sounds\\BGM\\TITLE"}) {
    EXPECT_EQ(resources.Load<engine::AudioClip>(path), nullptr) << path;
  }
  EXPECT_EQ(resources.Load<engine::AnimationClip>("Animations/Broken"), nullptr);
  // Loading a good clip from the same folder shows that the null above comes from the broken
  // content, not from the folder or the loader.
  EXPECT_TRUE(resources.Load<engine::AnimationClip>("Animations/FlashOut"));
}

TEST_F(MediaTemplatesTest, EveryMediaComponentIsRegisteredByName) {
  for (const char* name : {"Animation", "AudioSource", "ParticleSystem", "VideoPlayer"}) {
    auto component = engine::ComponentRegistry::Instance().Create(name);
    ASSERT_TRUE(component) << name;
    EXPECT_EQ(component->TypeName(), name);
  }
}

}  // namespace
