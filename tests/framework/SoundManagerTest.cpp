/*
 * Checks the sound manager against a recording audio backend. Effects play as overlapping
 * one-shots on a channel with its own volume, while music holds a single looping voice that is
 * replaced when the track changes. The tests read what was started from the recorded voices and
 * what still sounds from the alive ones.
 */
#include "framework/sound/SoundManager.h"

#include <algorithm>

#include "engine/media/AudioSource.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/resources/Resources.h"
#include "engine/util/Enum.h"
#include "tests/framework/WidgetFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Quillmark;

class SoundManagerTest : public test::WidgetTest {
 protected:
  static SoundManager* Sound() { return SoundManager::Instance(); }
  // Voices keeps a sound after it was stopped, so only this count tells whether something is still
  // sounding.
  size_t AliveVoices() const { return audio->Alive().size(); }
};

TEST_F(SoundManagerTest, AMutedEffectChannelLoadsAndPlaysNothing) {
  Sound()->SetEffectVolume(0);
  // Taken before the muted calls, to show that all three forms of PlayEffect return before they
  // load a clip.
  const size_t cached = engine::Resources::Shared().CachedCount();
  Sound()->PlayEffect(kSOUND::BUTTON_CONFIRM, 1);
  Sound()->PlayEffect("TOAST", 1);
  Sound()->PlayEffect(kBUNDLE::Sounds, kSOUND::TOAST, 1);
  EXPECT_TRUE(audio->Voices().empty());
  EXPECT_EQ(engine::Resources::Shared().CachedCount(), cached) << "nothing was loaded";
  Sound()->SetEffectVolume(1);
  Sound()->PlayEffect("TOAST", 1);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"TOAST"});
}

TEST_F(SoundManagerTest, EffectsOverlapAsOneShots) {
  for (int tap = 0; tap < 10; ++tap) Sound()->PlayEffect(kSOUND::BUTTON_CONFIRM, 1);
  EXPECT_EQ(AliveVoices(), 10u);
  Sound()->StopEffect();
  EXPECT_EQ(AliveVoices(), 0u);
}

// A volume of 1 means "leave the channel as it is". After 0.5 a call with 1 still plays at 0.5,
// and only SetEffectVolume brings the channel back to full.
TEST_F(SoundManagerTest, AVolumeOtherThanOneStaysOnTheEffectChannel) {
  Sound()->PlayEffect("TOAST", 0.5f);
  EXPECT_FLOAT_EQ(Sound()->GetEffectVolume(), 0.5f);
  Sound()->PlayEffect("TOAST", 1);
  EXPECT_FLOAT_EQ(Sound()->GetEffectVolume(), 0.5f);
}

TEST_F(SoundManagerTest, CheckPlayBGMKeepsTheSameMusicAndSwitchesToAnother) {
  Sound()->PlayBGM(kSOUND::LOBBY);
  ASSERT_EQ(audio->Voices().size(), 1u);
  EXPECT_TRUE(audio->Voices()[0].loop);
  EXPECT_EQ(audio->Voices()[0].bus, engine::AudioBus::Music);
  Sound()->CheckPlayBGM(kSOUND::LOBBY);
  EXPECT_EQ(audio->Voices().size(), 1u) << "not restarted";
  Sound()->PlayBGM(kSOUND::TITLE);
  Sound()->CheckPlayBGM(kSOUND::LOBBY);
  // Three starts are recorded but one voice is alive, so starting a track also stops the one
  // before it.
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"LOBBY", "TITLE", "LOBBY"}));
  EXPECT_EQ(AliveVoices(), 1u);
}

TEST_F(SoundManagerTest, MusicVolumeStopAndEmptyKeys) {
  Sound()->SetBGMVolume(0.25f);
  EXPECT_FLOAT_EQ(Sound()->GetBGMVolume(), 0.25f);
  Sound()->PlayBGM(std::string());
  Sound()->PlayEffect(std::string(), 1);
  EXPECT_TRUE(audio->Voices().empty());
  Sound()->PlayBGM(kSOUND::TITLE);
  // The volume was set before any music played, so it has to be kept and applied to the new voice.
  EXPECT_FLOAT_EQ(audio->Voices()[0].volume, 0.25f);
  Sound()->StopBGM();
  EXPECT_EQ(AliveVoices(), 0u);
  Sound()->PlayBGM();
  EXPECT_EQ(audio->Voices().size(), 1u) << "the stopped channel holds no clip to replay";
}

TEST_F(SoundManagerTest, AMissingSoundStaysMissingForTheRestOfTheRun) {
  test::TempFolder folder;
  engine::Resources::SetShared(
      std::make_unique<engine::Resources>(std::vector<std::shared_ptr<engine::AssetSource>>{
          std::make_shared<engine::ResourceFolder>(folder.Path())}));
  Sound()->PlayEffect("LATE", 1);
  const std::filesystem::path source =
      engine::ResourceFolder::DefaultRoot() / "Sounds/SFX/TOAST.wav";
  std::filesystem::create_directories(folder.Path() / "Sounds/SFX");
  std::filesystem::copy_file(source, folder.Path() / "Sounds/SFX/LATE.wav");
  // A fresh Resources holds no earlier miss of its own, and the file now exists. Silence therefore
  // shows that the sound manager itself remembers the miss.
  engine::Resources::SetShared(
      std::make_unique<engine::Resources>(std::vector<std::shared_ptr<engine::AssetSource>>{
          std::make_shared<engine::ResourceFolder>(folder.Path())}));
  Sound()->PlayEffect("LATE", 1);
  EXPECT_TRUE(audio->Voices().empty()) << "the miss is cached: nothing is looked up again";
  // Drops the source that reads the temporary folder before the folder object goes out of scope.
  engine::Resources::SetShared(nullptr);
}

}  // namespace
