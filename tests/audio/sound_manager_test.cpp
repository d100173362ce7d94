/*
 * Checks the sound manager, the clip names and paths it plays from, and the stored sound and music
 * switches. The fixture loads a small scene whose factory makes the manager, and the tests then
 * drive that manager or a second one made by Build. Time passes only through Step, at 60 steps to
 * a second, so waits are counted in steps. The watch-video timer and its flags are static in
 * GameManager, which is why the fixture resets them before and after each test.
 */
#include "audio/sound_manager.h"

#include <filesystem>
#include <fstream>

#include "audio/audio_switches.h"
#include "audio/sound_manager_factory.h"
#include "game_data/game_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"
#include "platform/store/key_value_store.h"
#include "platform/store/paths.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

namespace {
// Gives the clip for a type by its path; the tests compare these pointers with the manager's own,
// so they rely on a repeated load returning the same clip.
const AudioClip* Clip(AudioClipType type) {
  return AudioClip::Load(ClipPath(type));
}

class SoundManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameManager::Reset();
    // Both scenes are registered before the first load, since loading goes by name. The second one
    // holds no sound manager, which lets a test see whether the first scene's manager outlives the
    // change.
    SceneRegistry::Register("scn_first", [] { CreateSoundManager(); });
    SceneRegistry::Register("scn_next", [] { SceneObject::Create("next-object"); });
    ASSERT_TRUE(world().LoadSceneNow("scn_first"));
    manager = SoundManager::instance.get();
    ASSERT_NE(manager, nullptr);
    // Index 0 is the picture for off and index 1 the one for on; the status tests depend on this
    // order.
    manager->soundSprites = {&soundOff, &soundOn};
    manager->musicSprites = {&musicOff, &musicOn};
  }
  void TearDown() override {
    GameManager::Reset();
    EngineTest::TearDown();
  }

  // A fresh manager on its own object, built from `list`, with three sources of its own.
  SoundManager& Build(std::vector<AudioStruct> list) {
    // The list and the music source are set inside the batch, because the tests expect AudioDic to
    // be built from them by the time this returns.
    world().BeginBatch();
    SceneObject& object = SceneObject::Create("other");
    auto& other = object.AddComponent<SoundManager>();
    other.ListAudio = std::move(list);
    other.AS_MUSIC = object.AddComponent<AudioSource>();
    world().EndBatch();
    return other;
  }

  SoundManager* manager = nullptr;
  // The four sprites have equal contents and are told apart by address alone, so the tests compare
  // pointers and never the sprites themselves.
  Sprite soundOff{"off.svg", {1, 1}, {0, 0, 1, 1}, {0.5f, 0.5f}, 512, false};
  Sprite soundOn = soundOff;
  Sprite musicOff = soundOff;
  Sprite musicOn = soundOff;
};

// Each sound keeps its fixed number, and its name (the clip's file) is the one at that number.
TEST(AudioClipTypeTest, EachSoundHasItsFixedNumberAndName) {
  using A = AudioClipType;
  // A row's position is the number expected for its sound, so a new row belongs at the place its
  // enum value has, not simply at the end.
  const std::pair<A, std::string_view> sounds[] = {
      {A::AC_BOMB, "AC_BOMB"},
      {A::AC_BREAK, "AC_BREAK"},
      {A::AC_CLICK, "AC_CLICK"},
      {A::AC_CLOUD_BREAK, "AC_CLOUD_BREAK"},
      {A::AC_COIN, "AC_COIN"},
      {A::AC_DRAGON_RESCURE, "AC_DRAGON_RESCURE"},
      {A::AC_DROP, "AC_DROP"},
      {A::AC_GET_STAR, "AC_GET_STAR"},
      {A::AC_ICE_BREAK, "AC_ICE_BREAK"},
      {A::AC_LIGHTING_1, "AC_LIGHTING_1"},
      {A::AC_LOSE, "AC_LOSE"},
      {A::AC_MAIN_MUSIC, "AC_MAIN_MUSIC"},
      {A::AC_POWER_FULL, "AC_POWER_FULL"},
      {A::AC_POWER_SHOT, "AC_POWER_SHOT"},
      {A::AC_SAME_SOUND, "AC_SAME_SOUND"},
      {A::AC_SHOOT_DRAGON, "AC_SHOOT_DRAGON"},
      {A::AC_STAR_GIVE_1, "AC_STAR_GIVE_1"},
      {A::AC_STAR_GIVE_2, "AC_STAR_GIVE_2"},
      {A::AC_STAR_GIVE_3, "AC_STAR_GIVE_3"},
      {A::AC_SWAP_BALL, "AC_SWAP_BALL"},
      {A::AC_TOUCH_BALL, "AC_TOUCH_BALL"},
      {A::AC_USE_ITEM, "AC_USE_ITEM"},
      {A::AC_WIN, "AC_WIN"},
  };
  // The size check comes first and stops the test, so a sound added without a row here fails at
  // once and the loop cannot run past the names.
  ASSERT_EQ(std::size(sounds), static_cast<size_t>(kAudioClipTypeCount));
  for (size_t number = 0; number < std::size(sounds); ++number) {
    EXPECT_EQ(static_cast<size_t>(sounds[number].first), number) << sounds[number].second;
    EXPECT_EQ(kAudioClipTypeNames[number], sounds[number].second);
  }
}

// The browser's download packs the effects as Ogg only; every other build ships WAVs.
TEST(ClipPathTest, AnEffectIsItsWavOrItsOggWhereOnlyThatShips) {
  ScratchFolder assets;
  // The asset folder is a process-wide setting. It is put back on the last line, and the checks in
  // between are EXPECTs, which do not leave the test early and skip that.
  const std::string savedAssetDir = Paths::assetDir();
  Paths::assetDir(assets.path().string());
  std::filesystem::create_directories(assets.path() / "audio");
  // Four bytes are enough, because the test compares paths and plays nothing. AC_BREAK has only an
  // Ogg file, AC_BOMB has both kinds, and AC_COIN has none.
  std::ofstream(assets.path() / "audio/AC_BREAK.ogg") << "OggS";
  std::ofstream(assets.path() / "audio/AC_BOMB.ogg") << "OggS";
  std::ofstream(assets.path() / "audio/AC_BOMB.wav") << "RIFF";
  EXPECT_EQ(ClipPath(AudioClipType::AC_BREAK), "audio/AC_BREAK.ogg");
  EXPECT_EQ(ClipPath(AudioClipType::AC_BOMB), "audio/AC_BOMB.wav");
  EXPECT_EQ(ClipPath(AudioClipType::AC_COIN), "audio/AC_COIN.wav")
      << "neither: the WAV is looked for";
  EXPECT_EQ(ClipPath(AudioClipType::AC_MAIN_MUSIC), "audio/AC_MAIN_MUSIC.ogg");
  Paths::assetDir(savedAssetDir);
}

TEST_F(SoundManagerTest, FactoryLoadsEveryClipAndKeepsOneManagerAcrossLoads) {
  ASSERT_EQ(manager->ListAudio.size(), size_t(kAudioClipTypeCount));
  for (int i = 0; i < kAudioClipTypeCount; ++i) {
    const auto type = static_cast<AudioClipType>(i);
    ASSERT_EQ(manager->AudioDic.at(type), Clip(type));
    EXPECT_TRUE(Clip(type)->loaded()) << AudioClipTypeName(type) << " is rendered at build time";
    EXPECT_EQ(Clip(type)->streamed(), type == AudioClipType::AC_MAIN_MUSIC)
        << "only the music streams";
  }
  EXPECT_TRUE(manager->AS_MUSIC->loop());
  EXPECT_NE(manager->AS_SOUND.get(), manager->AS_SOUND_VOLUME.get());
  // The handle turns empty when the manager is destroyed, so it can be tested after a scene change
  // where a plain pointer could dangle.
  const Handle<SoundManager> kept(manager);
  world().LoadScene("scn_next");
  Step();
  EXPECT_TRUE(kept) << "a scene without a manager of its own keeps the one there is";
  // This runs the factory a second time while the first manager is alive; the count below would be
  // 2 if a duplicate stayed.
  world().LoadScene("scn_first");
  Step();
  EXPECT_TRUE(kept);
  EXPECT_EQ(SoundManager::instance, manager);
  int count = 0;
  for (const auto& object : world().objects())
    count += object->GetComponent<SoundManager>() != nullptr;
  EXPECT_EQ(count, 1);
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItself) {
  // The handle is taken before the step because the second manager goes away during it, along with
  // its whole object.
  Handle<SceneObject> second = Build({}).object();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(SoundManager::instance, manager);
}

TEST_F(SoundManagerTest, FirstListEntryOfATypeWins) {
  const AudioClip* first = Clip(AudioClipType::AC_WIN);
  const AudioClip* later = Clip(AudioClipType::AC_LOSE);
  SoundManager::instance.reset();  // let a second manager take over for this test
  // Three entries with one repeated type must give two keys. The repeat carries a different clip,
  // so playing the music shows which of the two entries was kept.
  SoundManager& other = Build({{AudioClipType::AC_MAIN_MUSIC, first},
                               {AudioClipType::AC_BREAK, later},
                               {AudioClipType::AC_MAIN_MUSIC, later}});
  EXPECT_EQ(other.AudioDic.size(), 2u);
  other.PlayMusic(AudioClipType::AC_MAIN_MUSIC);
  EXPECT_EQ(other.AS_MUSIC->clip(), first);
  EXPECT_TRUE(other.AS_MUSIC->isPlaying());
}

TEST_F(SoundManagerTest, SoundSwitchMutesAndRestoresOnlyTheEffectsSource) {
  // 0.4 and 0.7 differ from both 0 and 1, so a muted, a restored and an untouched source can each
  // be recognised by its volume.
  manager->AS_SOUND->volume(0.4f);
  manager->AS_SOUND_VOLUME->volume(0.7f);
  EXPECT_EQ(manager->GetSoundStatus(), &soundOn);
  EXPECT_EQ(manager->ChangeSoundStatus(), &soundOff);
  EXPECT_FALSE(manager->isSoundOn);
  EXPECT_EQ(manager->GetSoundStatus(), &soundOff);
  EXPECT_EQ(manager->AS_SOUND->volume(), 0);
  // Lines logged earlier are dropped, so the check below sees only what the two play calls write.
  logLines.clear();
  manager->PlaySound(AudioClipType::AC_BREAK);
  manager->PlaySoundVolume(AudioClipType::AC_DROP, 0.2f);
  EXPECT_TRUE(logLines.empty()) << "playing while off is silent, not an error";
  EXPECT_EQ(manager->AS_SOUND_VOLUME->volume(), 0.7f) << "PlaySoundVolume does nothing while off";
  EXPECT_EQ(manager->ChangeSoundStatus(), &soundOn);
  EXPECT_EQ(manager->AS_SOUND->volume(), 1) << "back on at full volume, whatever the scene set";
  manager->PlaySoundVolume(AudioClipType::AC_DROP, 0.2f);
  EXPECT_EQ(manager->AS_SOUND_VOLUME->volume(), 0.2f);
}

// Every flip of a switch is kept for the next start, under the switches' own key.
TEST_F(SoundManagerTest, EachSwitchFlipIsKeptForTheNextStart) {
  manager->ChangeSoundStatus();
  EXPECT_EQ(KeyValueStore::instance().GetString(AudioSwitches::kStoreKey), "sound=off;music=on");
  manager->ChangeMusicStatus();
  EXPECT_EQ(KeyValueStore::instance().GetString(AudioSwitches::kStoreKey), "sound=off;music=off");
  manager->ChangeSoundStatus();
  // Three flips leave sound on and music off. Closing the store first makes Load read the saved
  // file instead of values still in memory.
  KeyValueStore::Close();  // read back from disk
  const AudioSwitches stored = AudioSwitches::Load();
  EXPECT_TRUE(stored.sound);
  EXPECT_FALSE(stored.music);
}

TEST(AudioSwitchesTest, AnUnreadableStoredValueMeansBothOn) {
  // One unreadable part discards the whole text: "sound=off;music=maybe" turns the sound on too,
  // although its own half could be read.
  for (const char* text : {"", "sound=off", "sound=off;music=maybe", "garbage"}) {
    const AudioSwitches read = AudioSwitches::FromText(text);
    EXPECT_TRUE(read.sound && read.music) << text;
  }
  const AudioSwitches mutedMusic = AudioSwitches::FromText("sound=on;music=off");
  EXPECT_TRUE(mutedMusic.sound);
  EXPECT_FALSE(mutedMusic.music);
  EXPECT_FALSE(AudioSwitches::FromText("sound=off;music=on").sound);
}

TEST_F(SoundManagerTest, MusicOffThenOnGoesOnWhereItWas) {
  manager->PlayMusic(AudioClipType::AC_MAIN_MUSIC);
  // 120 steps are 2 seconds of music. Switching off only sets the volume to 0 and the clip runs on
  // unheard, so after 60 more steps the position is about 3 seconds, not 2.
  Step(120);
  const float before = manager->AS_MUSIC->time();
  EXPECT_NEAR(before, 2.0f, 0.05f);
  EXPECT_EQ(manager->ChangeMusicStatus(), &musicOff);
  EXPECT_EQ(manager->GetMusicStatus(), &musicOff);
  EXPECT_EQ(manager->AS_MUSIC->volume(), 0);
  Step(60);
  EXPECT_EQ(manager->ChangeMusicStatus(), &musicOn);
  EXPECT_EQ(manager->AS_MUSIC->volume(), 1);
  EXPECT_TRUE(manager->AS_MUSIC->isPlaying());
  EXPECT_NEAR(manager->AS_MUSIC->time(), before + 1.0f, 0.05f) << "not restarted";
}

TEST_F(SoundManagerTest, NextVideoCountDownLowersOncePerRealSecond) {
  // The second round stops game time, and the countdown must still take the same number of steps.
  // From 3 it shows 2 at once, 1 at step 60 and 0 at step 120, and the routine ends at step 180.
  for (float timeScale : {1.0f, 0.0f}) {
    Time::timeScale(timeScale);
    GameManager::showWatchVideoTimer = 3;
    const RoutineId id = manager->NextVideoCountDown();
    EXPECT_EQ(GameManager::showWatchVideoTimer, 2) << "first step at once";
    Step(59);
    EXPECT_EQ(GameManager::showWatchVideoTimer, 2);
    Step();
    EXPECT_EQ(GameManager::showWatchVideoTimer, 1);
    Step(60);
    EXPECT_EQ(GameManager::showWatchVideoTimer, 0);
    EXPECT_TRUE(manager->IsRoutineRunning(id));
    Step(60);
    EXPECT_FALSE(manager->IsRoutineRunning(id)) << "ends at the check a second later";
    EXPECT_EQ(GameManager::showWatchVideoTimer, 0);
  }
}

TEST_F(SoundManagerTest, NextVideoCountDownAtZeroEndsAtOnce) {
  // The timer is not set here; it is 0 from the fixture's reset. The routine must therefore finish
  // inside the call, without waiting for a step.
  const RoutineId id = manager->NextVideoCountDown();
  EXPECT_FALSE(manager->IsRoutineRunning(id));
  EXPECT_EQ(GameManager::showWatchVideoTimer, 0);
}

TEST_F(SoundManagerTest, TwoCountDownsRunTheTimerDownTwiceAsFast) {
  GameManager::showWatchVideoTimer = 6;
  // Each call starts its own routine on the one shared timer: 6 drops to 4 at once, then by 2
  // every 60 steps.
  manager->NextVideoCountDown();
  manager->NextVideoCountDown();
  EXPECT_EQ(GameManager::showWatchVideoTimer, 4);
  Step(60);
  EXPECT_EQ(GameManager::showWatchVideoTimer, 2);
  Step(60);
  EXPECT_EQ(GameManager::showWatchVideoTimer, 0);
}

TEST_F(SoundManagerTest, EnableWatchVideoAfterTheWaitInRealTime) {
  Time::timeScale(0);
  // 3 seconds are 180 steps, so the flag must still be false after 179 and true after one more,
  // even with game time stopped.
  GameManager::maxTimeShowVideo = 3;
  GameManager::isShowWatchVideo = false;
  manager->EnableWatchVideo();
  Step(179);
  EXPECT_FALSE(GameManager::isShowWatchVideo);
  Step();
  EXPECT_TRUE(GameManager::isShowWatchVideo);
}
}  // namespace
