/*
 * Runs the SDL backend through decoding and playback, and decodes the sound files in the asset
 * folders. Bytes pass through Decode into sound data, Start turns that into a voice id, and the id
 * is then used to pause, resume, stop or query the voice. An id of 0 means that nothing was
 * started. Effect voices play side by side, while a new music voice replaces the one before.
 */
#include "engine/media/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include "engine/media/AudioClip.h"
#include "engine/media/RecordingAudioBackend.h"
#include "tests/media/MediaFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::AudioBus;
using engine::SdlAudioBackend;

// Runs on SDL's dummy audio driver (set by the test environment), so no device is needed.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    backend = SdlAudioBackend::Open(8, &error);
    // A fatal failure in SetUp keeps the test body from running, so no test uses a null backend;
    // the message carries the reason from Open.
    ASSERT_TRUE(backend) << error;
  }

  std::shared_ptr<engine::SoundData> Decode(const std::vector<uint8_t>& bytes) {
    return backend->Decode(bytes, "Tone");
  }

  std::shared_ptr<SdlAudioBackend> backend;
  test::TempFolder folder;
};

TEST_F(SdlAudioBackendTest, DecodesWavAndOggAndRefusesOtherBytes) {
  auto wav = Decode(media_test::ToneWav(0.5));
  ASSERT_TRUE(wav);
  EXPECT_NEAR(wav->Length(), 0.5, 0.01);

  ASSERT_TRUE(media_test::WriteToneOgg(folder.Path() / "Tone.ogg", 0.5));
  const std::vector<uint8_t> bytes = media_test::ReadBytes(folder.Path() / "Tone.ogg");
  auto decoded = Decode(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_NEAR(decoded->Length(), 0.5, 0.05);

  // Undecodable bytes give null, so callers must check the result before using it.
  EXPECT_EQ(Decode({'n', 'o', 'p', 'e'}), nullptr);
}

TEST_F(SdlAudioBackendTest, EffectVoicesPauseResumeAndStop) {
  // Five seconds outlast the test, so the voice that does not loop ends because of Stop, not by
  // running out.
  auto sound = Decode(media_test::ToneWav(5));
  const engine::VoiceId a = backend->Start(sound, AudioBus::Effects, 1, 1, false);
  const engine::VoiceId b = backend->Start(sound, AudioBus::Effects, 0.5f, 1, true);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_TRUE(backend->IsAlive(a));
  backend->Pause(a);
  // A paused voice still counts as alive: IsAlive tells whether a voice has ended, not whether it
  // can be heard.
  EXPECT_TRUE(backend->IsAlive(a));
  backend->Resume(a);
  backend->Stop(a);
  EXPECT_FALSE(backend->IsAlive(a));
  EXPECT_TRUE(backend->IsAlive(b));
  backend->Stop(b);
  EXPECT_FALSE(backend->IsAlive(b));
}

TEST_F(SdlAudioBackendTest, NewMusicEndsThePreviousAndForeignDataIsRefused) {
  ASSERT_TRUE(media_test::WriteToneOgg(folder.Path() / "Title.ogg", 2));
  const std::vector<uint8_t> bytes = media_test::ReadBytes(folder.Path() / "Title.ogg");
  auto sound = Decode(bytes);
  ASSERT_TRUE(sound);
  // The first track loops and so cannot end by itself; its end below must come from starting the
  // second.
  const engine::VoiceId first = backend->Start(sound, AudioBus::Music, 1, 1, true);
  ASSERT_NE(first, 0u);
  EXPECT_TRUE(backend->IsAlive(first));
  const engine::VoiceId second = backend->Start(sound, AudioBus::Music, 1, 1, false);
  EXPECT_FALSE(backend->IsAlive(first));
  EXPECT_TRUE(backend->IsAlive(second));
  backend->Stop(second);
  EXPECT_FALSE(backend->IsAlive(second));

  // Sound data belongs to the kind of backend that decoded it. The recorder's data is valid for
  // the recorder, yet the SDL backend must answer 0 instead of playing it.
  engine::RecordingAudioBackend recorder;
  auto foreign = recorder.Decode(media_test::ToneWav(0.1), "Foreign");
  EXPECT_EQ(backend->Start(foreign, AudioBus::Effects, 1, 1, false), 0u);
}

// The resource folder's sounds and the placeholder story clips of the sounds bundle, none
// longer than 4 seconds.
TEST_F(SdlAudioBackendTest, EveryShippedSoundDecodes) {
  for (const char* folderName : {"assets/Resources/Sounds", "assets/Bundles/Sounds"}) {
    SCOPED_TRACE(folderName);
    const std::filesystem::path sounds = std::filesystem::path(QM_SOURCE_DIR) / folderName;
    int count = 0;
    // The iterator throws if the folder does not exist, which fails the test too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sounds)) {
      const std::string extension = entry.path().extension().string();
      // The comparison is case-sensitive, so a file ending in ".WAV" would be passed over and not
      // counted.
      if (extension != ".wav" && extension != ".ogg") continue;
      const auto sound = Decode(media_test::ReadBytes(entry.path()));
      ASSERT_TRUE(sound) << entry.path();
      EXPECT_GT(sound->Length(), 0) << entry.path();
      // The extra 0.01 s leaves room for rounding in the computed length.
      EXPECT_LE(sound->Length(), 4.01) << entry.path();
      ++count;
    }
    // Without this check a folder with no matching files would pass with nothing decoded.
    EXPECT_GT(count, 0);
  }
}

}  // namespace
