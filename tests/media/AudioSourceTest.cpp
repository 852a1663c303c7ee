/*
 * Checks which voices an AudioSource starts, changes and ends by playing into a
 * RecordingAudioBackend instead of a sound device. The source's calls turn into voices in the
 * backend, the tests end voices by hand with Finish, and both sides are then compared. The current
 * backend is global, so the fixture sets it before each test and clears it afterwards.
 */
#include "engine/media/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/media/RecordingAudioBackend.h"
#include "tests/media/MediaFiles.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::AudioBus;
using engine::AudioClip;
using engine::AudioSource;
using engine::RecordingAudioBackend;

// The source is created with the fixture, before SetUp makes the backend current, so a source must
// work with a backend set after it was made. TearDown clears the backend before the harness and
// its scene are destroyed.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::AudioBackend::SetCurrent(backend); }
  void TearDown() override { engine::AudioBackend::SetCurrent(nullptr); }

  std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return AudioClip::FromBytes(media_test::ToneWav(0.1), name);
  }
  // Counts from 0 in order of starting, while the backend's own voice numbers, as passed to
  // Finish, start at 1: Voice(0) is voice 1.
  const RecordingAudioBackend::Voice& Voice(size_t index) { return backend->Voices().at(index); }

  std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
  test::Harness harness;
  AudioSource* source = harness.scene().CreateObject("Effects")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, StopAlsoEndsTheOneShotsStartedOnIt) {
  source->PlayOneShot(Clip("BUTTON_CONFIRM"));
  source->PlayOneShot(Clip("TOAST"), 0.5f);
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_EQ(backend->Alive().size(), 2u);
  EXPECT_FLOAT_EQ(Voice(1).volume, 0.5f);

  source->Stop();
  EXPECT_TRUE(backend->Alive().empty());
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
  auto clip = Clip("BUTTON_CONFIRM");
  // The same clip ten times must give ten voices, with none cut off or reused.
  for (int i = 0; i < 10; ++i) source->PlayOneShot(clip);
  EXPECT_EQ(backend->Alive().size(), 10u);
  backend->Finish(1);
  EXPECT_EQ(backend->Alive().size(), 9u);
  backend->FinishAll();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAppliesToSoundingVoicesAndIsClamped) {
  source->SetClip(Clip("LOBBY"));
  source->Play();
  source->PlayOneShot(Clip("TOAST"), 0.5f);
  // The source's volume multiplies each one-shot's own scale: 0.4 for the clip, 0.4 * 0.5 = 0.2
  // for the toast. The scale has to be remembered per voice for this to reach sounds already
  // started.
  source->SetVolume(0.4f);
  EXPECT_FLOAT_EQ(Voice(0).volume, 0.4f);
  EXPECT_FLOAT_EQ(Voice(1).volume, 0.2f);
  source->PlayOneShot(Clip("TOAST"));
  EXPECT_FLOAT_EQ(Voice(2).volume, 0.4f);
  // Values outside 0 to 1 are pulled to the nearer end.
  source->SetVolume(7);
  EXPECT_FLOAT_EQ(source->Volume(), 1);
  source->SetVolume(-1);
  EXPECT_FLOAT_EQ(source->Volume(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsEveryVoiceAndUnPauseResumesThem) {
  source->SetClip(Clip("LOBBY"));
  source->Play();
  source->PlayOneShot(Clip("TOAST"));
  source->Pause();
  // A paused source does not count as playing, though its voices are still there.
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(Voice(0).paused);
  EXPECT_TRUE(Voice(1).paused);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(Voice(0).paused);
  EXPECT_FALSE(Voice(1).paused);
}

TEST_F(AudioSourceTest, LoopingClipOnTheMusicStreamPlaysOnUntilStopped) {
  source->SetBus(AudioBus::Music);
  source->SetLoop(true);
  source->SetClip(Clip("TITLE"));
  source->Play();
  EXPECT_EQ(Voice(0).bus, AudioBus::Music);
  EXPECT_TRUE(Voice(0).loop);
  // Finishing a looping voice completes one turn and keeps it alive. Once the loop is switched
  // off, the same call ends it.
  backend->Finish(1);
  EXPECT_EQ(Voice(0).loopsCompleted, 1);
  EXPECT_TRUE(source->IsPlaying());

  // Has to reach the voice already sounding, recorded as "SetLoop 1 0": voice 1, loop off.
  source->SetLoop(false);
  backend->Finish(1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(backend->Calls().back(), "SetLoop 1 0");
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndNothingWithoutOne) {
  source->Play();
  EXPECT_TRUE(backend->Voices().empty());
  source->SetClip(Clip("LOBBY"));
  source->SetPitch(1.5f);
  source->Play();
  // The second Play ends the first voice and starts a new one, unlike one-shots, which overlap.
  source->Play();
  ASSERT_EQ(backend->Voices().size(), 2u);
  EXPECT_FALSE(Voice(0).alive);
  EXPECT_TRUE(Voice(1).alive);
  EXPECT_FLOAT_EQ(Voice(1).pitch, 1.5f);
  EXPECT_EQ(backend->Calls().back(), "Start LOBBY Effects volume=1 pitch=1.5 loop=0");
}

TEST_F(AudioSourceTest, PlayOnAwakeAndStopWhenDeactivated) {
  auto* object = harness.scene().CreateObject("Music");
  // Switched off before the component is added, so that the flag and the clip are in place when
  // activation starts the sound.
  object->SetActive(false);
  auto* music = object->AddComponent<AudioSource>();
  music->playOnAwake = true;
  music->SetClip(Clip("TITLE"));
  object->SetActive(true);
  EXPECT_TRUE(music->IsPlaying());
  object->SetActive(false);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(backend->Alive().empty());
}

TEST_F(AudioSourceTest, ClipsAreNamedByBaseNameAndBadDataGivesNone) {
  test::TempFolder folder;
  media_test::WriteBytes(folder.Path() / "TOAST.wav", media_test::ToneWav(0.1));
  media_test::WriteBytes(folder.Path() / "Broken.ogg", {1, 2, 3});
  auto clip = AudioClip::LoadFile(folder.Path() / "TOAST.wav");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "TOAST");
  // Unreadable and missing files both give null, so callers have to check the clip.
  EXPECT_EQ(AudioClip::LoadFile(folder.Path() / "Broken.ogg"), nullptr);
  EXPECT_EQ(AudioClip::LoadFile(folder.Path() / "Missing.wav"), nullptr);
}

}  // namespace
