// The game's own mix, heard through SDL's disk driver: the real sound manager, clips and music.

#include <chrono>
#include <thread>

#include "audio/sound_manager.h"
#include "audio/sound_manager_factory.h"
#include "game_data/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/scene_registry.h"
#include "platform/core/world.h"
#include "support/disk_audio.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

namespace {
// The largest value a 16-bit sample can hold; the peaks below are measured against it.
constexpr int kFullScale = 32767;
constexpr int kClearedBalls = 12;
constexpr auto kClearSpacing = std::chrono::milliseconds(20);  // one pop per cleared ball
// One second of output. Twelve pops 20 ms apart take about 240 ms, which leaves some 760 ms for
// the sounds to ring out.
constexpr size_t kListenBytes = DiskAudio::kBytesPerSecond;    // the clear and its tail

class SoundMixTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameManager::Reset();
    // The disk device is opened before the scene loads, so it is already in place when the factory
    // makes the manager and its sources.
    ASSERT_TRUE(DiskAudio::Open(*engine().system<AudioSystem>(), mix.file()));
    SceneRegistry::Register("scn_first", [] { CreateSoundManager(); });
    ASSERT_TRUE(world().LoadSceneNow("scn_first"));
    manager = SoundManager::instance.get();
    ASSERT_NE(manager, nullptr);
  }
  void TearDown() override {
    GameManager::Reset();
    EngineTest::TearDown();
    DiskAudio::Close();
  }

  // The folder must be declared before the mix: members are built in this order, and the mix takes
  // its file path from the folder.
  ScratchFolder folder;
  DiskAudio mix{folder / "mix.raw"};
  SoundManager* manager = nullptr;
};

TEST_F(SoundMixTest, AClearOfTwelveBallsOverTheMusicStaysBelowFullScale) {
  manager->PlayMusic(AudioClipType::AC_MAIN_MUSIC);
  // The byte count marks where to start reading, so whatever was written before the music began
  // stays out of the measurement. Half a second of music alone gives the level to compare with.
  const size_t musicStart = mix.written();
  const std::vector<int16_t> musicAlone = mix.Read(musicStart, kListenBytes / 2);
  ASSERT_FALSE(musicAlone.empty()) << "the disk audio device stopped writing";

  const size_t clearStart = mix.written();
  for (int i = 0; i < kClearedBalls; ++i) {
    manager->PlaySound(AudioClipType::AC_BREAK);
    // The pops are spaced by real sleeping, not by engine steps, because the device writes its
    // output while the test waits.
    std::this_thread::sleep_for(kClearSpacing);
  }
  manager->PlaySoundVolume(AudioClipType::AC_DROP, 0.2f);
  const std::vector<int16_t> clear = mix.Read(clearStart, kListenBytes);
  ASSERT_FALSE(clear.empty()) << "the disk audio device stopped writing";

  const int musicPeak = DiskAudio::Peak(musicAlone);
  const int clearPeak = DiskAudio::Peak(clear);
  // The limits are 3276 for the music from below and 31128 for the full mix from above, so neither
  // silence nor clipping can pass.
  EXPECT_GT(musicPeak, kFullScale / 10) << "the music is heard";
  EXPECT_GT(clearPeak, musicPeak) << "the pops are heard over the music";
  EXPECT_LT(clearPeak, kFullScale * 95 / 100)
      << "the mix keeps headroom (music alone peaks at " << musicPeak << ")";
}

TEST_F(SoundMixTest, SwitchesTurnVolumesOnTopOfTheMixLevels) {
  const float musicLevel = manager->AS_MUSIC->mixLevel();
  const float effectsLevel = manager->AS_SOUND->mixLevel();
  EXPECT_LT(musicLevel, effectsLevel) << "the music sits under the effects";
  // Each switch goes off and on again, which returns the volume to 1. The mixed volume must then
  // equal the level read at the start; a switch that overwrote the level would fail here.
  manager->ChangeSoundStatus();
  manager->ChangeSoundStatus();
  manager->ChangeMusicStatus();
  manager->ChangeMusicStatus();
  EXPECT_FLOAT_EQ(manager->AS_SOUND->volume(), 1);
  EXPECT_FLOAT_EQ(manager->AS_SOUND->mixedVolume(), effectsLevel);
  EXPECT_FLOAT_EQ(manager->AS_MUSIC->mixedVolume(), musicLevel);
}
}  // namespace
