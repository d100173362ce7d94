#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/music_stream.h"
#include "platform/audio/vorbis_music.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/store/paths.h"
#include "support/disk_audio.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {
constexpr int kSampleRate = 44100;
constexpr int kSquarePeriodFrames = 64;  // divides the mixer's buffer, so layered tones line up

template <class T>
void Put(std::ofstream& out, T value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// A 16-bit stereo WAV of a square wave swinging between +amplitude and -amplitude; with a
// `rise`, the amplitude grows by that much each frame, so no two stretches of it sound alike.
void WriteSquareWav(const std::string& path, float seconds, int16_t amplitude, float rise = 0) {
  const auto frames = static_cast<uint32_t>(seconds * kSampleRate);
  const uint32_t dataBytes = frames * 4;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  Put<uint32_t>(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put<uint32_t>(out, 16);
  Put<uint16_t>(out, 1);  // PCM
  Put<uint16_t>(out, 2);  // channels
  Put<uint32_t>(out, kSampleRate);
  Put<uint32_t>(out, kSampleRate * 4);
  Put<uint16_t>(out, 4);
  Put<uint16_t>(out, 16);
  out.write("data", 4);
  Put<uint32_t>(out, dataBytes);
  for (uint32_t i = 0; i < frames; ++i) {
    const auto level = static_cast<int16_t>(amplitude + rise * static_cast<float>(i));
    const int16_t sample = (i % kSquarePeriodFrames) < kSquarePeriodFrames / 2 ? level : -level;
    Put(out, sample);
    Put(out, sample);
  }
}

// Index of the first sample that is not silent.
long FirstSound(const std::vector<int16_t>& samples) {
  return std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; }) -
         samples.begin();
}

// How many samples of `heard`, from its first sound on, differ from the file `once` played in a
// loop from its own first sound at the same pace. With `silenceAllowed`, silent samples are not
// counted (the music was switched off then, and went on unheard).
size_t MismatchesWithLoopedFile(const std::vector<int16_t>& heard, const std::vector<int16_t>& once,
                                bool silenceAllowed) {
  const auto heardFrom = static_cast<size_t>(FirstSound(heard));
  const auto fileFrom = static_cast<size_t>(FirstSound(once));
  size_t mismatches = 0;
  for (size_t i = heardFrom; i < heard.size(); ++i) {
    if (silenceAllowed && heard[i] == 0) continue;
    if (heard[i] != once[(i - heardFrom + fileFrom) % once.size()]) ++mismatches;
  }
  return mismatches;
}

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    savedAssetDir_ = Paths::assetDir();
    Paths::assetDir(assets.path().string());
    fs::create_directories(assets.path() / "audio");
  }
  void TearDown() override {
    EngineTest::TearDown();
    Paths::assetDir(savedAssetDir_);
  }
  const AudioClip* Tone(const std::string& name, float seconds, int16_t amplitude) {
    WriteSquareWav(assets / ("audio/" + name), seconds, amplitude);
    return AudioClip::Load("audio/" + name);
  }
  AudioSource& NewSource(const std::string& name) {
    return world().CreateObject(name).AddComponent<AudioSource>();
  }
  AudioSystem& audio() { return *engine().system<AudioSystem>(); }

  ScratchFolder assets;

 private:
  std::string savedAssetDir_;
};

// Headless: no device, yet every source keeps its state and a play position on real time.
TEST_F(AudioTest, WithoutADeviceSourcesKeepTheirState) {
  ASSERT_FALSE(audio().deviceOpen());
  const AudioClip* music = Tone("music.wav", 0.5f, 1000);
  EXPECT_NEAR(music->length(), 0.5f, 1e-3f);
  AudioSource& source = NewSource("music");
  source.volume(0.4f);
  source.clip(music);
  source.loop(true);
  source.Play();
  source.PlayOneShot(music);
  Step(3, 0.1f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.3f, 1e-3f);
  EXPECT_FLOAT_EQ(source.volume(), 0.4f);

  source.volume(0);    // music switched off: the track runs on silently
  Time::timeScale(0);  // a paused popup does not stop the music
  Step(3, 0.1f);
  EXPECT_NEAR(source.time(), 0.1f, 1e-3f) << "0.6 s into a 0.5 s loop";
  source.volume(1);
  EXPECT_NEAR(source.time(), 0.1f, 1e-3f) << "switching it on again goes on where it was";
  Time::timeScale(1);

  source.Pause();
  Step(2, 0.1f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.1f, 1e-3f);
  source.UnPause();
  audio().PauseAll(true);
  Step(2, 0.1f);
  EXPECT_NEAR(source.time(), 0.1f, 1e-3f);
  audio().PauseAll(false);
  Step(1, 0.1f);
  EXPECT_NEAR(source.time(), 0.2f, 1e-3f);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0);
  EXPECT_EQ(source.clip(), music);
}

TEST_F(AudioTest, AClipPlayedOnceEndsAfterItsLength) {
  AudioSource& source = NewSource("sound");
  source.clip(Tone("short.wav", 0.25f, 1000));
  source.Play();
  Step(2, 0.1f);
  EXPECT_TRUE(source.isPlaying());
  Step(1, 0.1f);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying()) << "Play starts it again from the beginning";
  EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioTest, AMissingClipIsLoggedAndSilent) {
  const AudioClip* missing = AudioClip::Load("audio/missing.wav");
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->loaded());
  EXPECT_EQ(missing->length(), 0);
  EXPECT_TRUE(Logged("audio/missing.wav"));
  EXPECT_EQ(AudioClip::Load("audio/missing.wav"), missing);
  AudioSource& source = NewSource("sound");
  source.PlayOneShot(missing);
  source.clip(missing);
  source.Play();
  Step();
  EXPECT_FALSE(source.isPlaying());
}

// With SDL's disk driver the device writes its mix to a file, so a test can hear it.
class DiskAudioTest : public AudioTest {
 protected:
  static constexpr size_t kBufferBytes = 1024 * 4;  // one mixer buffer: 1024 stereo 16-bit frames
  // What may already have been mixed (or sit in the writer's buffer) when a change is made.
  static constexpr size_t kSkipBytes = 4 * kBufferBytes;
  static constexpr size_t kWindowBytes = 2 * kBufferBytes;

  void SetUp() override {
    AudioTest::SetUp();
    ASSERT_TRUE(DiskAudio::Open(audio(), mix_.file()));
  }
  void TearDown() override {
    AudioTest::TearDown();
    DiskAudio::Close();
  }

  // Encodes `name`.wav of the assets into audio/`name`.ogg, as the game's music is encoded, and
  // returns the samples the file decodes to (oggdec's decoding: the same decoder).
  std::vector<int16_t> EncodeTune(const std::string& name) {
    const std::string wav = assets / (name + ".wav");
    const std::string tune = assets / ("audio/" + name + ".ogg");
    const std::string reference = assets / (name + ".raw");
    const std::string encode =
        std::string(HEXPOP_OGGENC_PATH) + " --quiet -o '" + tune + "' '" + wav + "'";
    const std::string decode = std::string(HEXPOP_OGGDEC_PATH) + " --quiet --raw --bits 16 " +
                               "--endianness 0 --sign 1 -o '" + reference + "' '" + tune + "'";
    if (std::system(encode.c_str()) != 0 || std::system(decode.c_str()) != 0) return {};
    std::ifstream in(reference, std::ios::binary);
    std::vector<int16_t> samples;
    for (int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), 2);)
      samples.push_back(sample);
    return samples;
  }

  // The loudest sample the device mixes from now on (a short window after what was already on
  // its way). Waits for the device thread to write that far.
  int PeakOfNextMix() {
    const std::vector<int16_t> samples = mix_.Read(mix_.written() + kSkipBytes, kWindowBytes);
    if (samples.empty()) {
      ADD_FAILURE() << "the disk audio device stopped writing";
      return -1;
    }
    return DiskAudio::Peak(samples);
  }

 private:
  DiskAudio mix_{assets / "mix.raw"};
};

TEST_F(DiskAudioTest, VolumePauseAndStopActOnWhatIsAlreadyPlaying) {
  constexpr int kAmplitude = 16000;
  AudioSource& source = NewSource("music");
  source.volume(0);
  source.clip(Tone("loop.wav", 1.0f, kAmplitude));
  source.loop(true);
  source.Play();
  EXPECT_EQ(PeakOfNextMix(), 0) << "a source at volume 0 is silent";
  source.volume(1);
  EXPECT_NEAR(PeakOfNextMix(), kAmplitude, 2);
  source.volume(0.25f);
  EXPECT_NEAR(PeakOfNextMix(), kAmplitude / 4, 2);

  audio().PauseAll(true);
  EXPECT_EQ(PeakOfNextMix(), 0);
  audio().PauseAll(false);
  EXPECT_NEAR(PeakOfNextMix(), kAmplitude / 4, 2);

  source.Pause();
  EXPECT_EQ(PeakOfNextMix(), 0);
  audio().PauseAll(true);
  audio().PauseAll(false);
  EXPECT_EQ(PeakOfNextMix(), 0) << "resuming all audio leaves a paused source paused";
  source.UnPause();
  EXPECT_NEAR(PeakOfNextMix(), kAmplitude / 4, 2);

  source.Stop();
  EXPECT_EQ(PeakOfNextMix(), 0);
}

// The music ships as Ogg Vorbis and streams from its file; a looped stream starts over at its
// end, and the source's volume, pause and stop reach it.
TEST_F(DiskAudioTest, CompressedMusicStreamsLoopsAndFollowsItsSource) {
  constexpr int kAmplitude = 12000;
  WriteSquareWav(assets / "tune.wav", 0.5f, kAmplitude);
  const std::string encode = std::string(HEXPOP_OGGENC_PATH) + " --quiet -o '" +
                             (assets / "audio/tune.ogg") + "' '" + (assets / "tune.wav") + "'";
  ASSERT_EQ(std::system(encode.c_str()), 0);
  const AudioClip* tune = AudioClip::Load("audio/tune.ogg");
  ASSERT_TRUE(tune->streamed());
  EXPECT_NEAR(tune->length(), 0.5f, 0.02f);
  AudioSource& music = NewSource("music");
  music.clip(tune);
  music.loop(true);
  music.Play();
  EXPECT_GT(PeakOfNextMix(), kAmplitude / 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_GT(PeakOfNextMix(), kAmplitude / 2) << "the stream starts over at its end";
  music.volume(0);
  EXPECT_EQ(PeakOfNextMix(), 0);
  music.volume(1);
  music.Pause();
  EXPECT_EQ(PeakOfNextMix(), 0);
  music.UnPause();
  EXPECT_GT(PeakOfNextMix(), kAmplitude / 2);
  music.Stop();
  EXPECT_EQ(PeakOfNextMix(), 0);
}

// The stream is heard sample for sample as the file decodes (oggdec's decoding, the same
// decoder), through the loop's seam too: inside a block decoded ahead (a tune shorter than one)
// and at a block's end (a tune exactly one block long).
TEST_F(DiskAudioTest, StreamedMusicIsHeardExactlyAsTheFileDecodesAcrossItsLoop) {
  const float blockFrames = static_cast<float>(VorbisMusic::kBlockBytes / 4);
  for (const auto& [name, seconds] :
       {std::pair{"inside", 0.3f}, std::pair{"at_end", (blockFrames + 0.5f) / kSampleRate}}) {
    WriteSquareWav(assets / (std::string(name) + ".wav"), seconds, 9000);
    const std::vector<int16_t> once = EncodeTune(name);
    ASSERT_GT(once.size(), 20000u) << name;

    AudioSource& music = NewSource(name);
    music.clip(AudioClip::Load("audio/" + std::string(name) + ".ogg"));
    music.loop(true);
    DiskAudio mix(assets / "mix.raw");
    const size_t from = mix.written();
    music.Play();
    const std::vector<int16_t> heard = mix.Read(from, DiskAudio::kBytesPerSecond * 3 / 2);
    music.Stop();
    ASSERT_FALSE(heard.empty()) << name;
    // Before the music starts the mix is silent; from its first sound on it is the file, looped.
    const long heardFrom = FirstSound(heard);
    ASSERT_LT(heardFrom, static_cast<long>(heard.size()) / 4) << name;
    EXPECT_EQ(MismatchesWithLoopedFile(heard, once, false), 0u)
        << name << ": of " << heard.size() - static_cast<size_t>(heardFrom) << " samples, over "
        << (heard.size() / once.size()) << " loops";
  }
}

// Switched off (volume 0), the music is not decoded but goes on unheard; switched on again, it is
// heard where it would have been, sample for sample, also after passing its loop's seam unheard.
TEST_F(DiskAudioTest, MusicSwitchedOffGoesOnUnheardAndIsHeardAgainWhereItWouldHaveBeen) {
  // Shorter than the time switched off; its rising level tells every stretch of it apart.
  WriteSquareWav(assets / "rising.wav", 0.35f, 3000, 0.5f);
  const std::vector<int16_t> once = EncodeTune("rising");
  ASSERT_GT(once.size(), 20000u);
  AudioSource& music = NewSource("music");
  music.clip(AudioClip::Load("audio/rising.ogg"));
  music.loop(true);
  DiskAudio mix(assets / "mix.raw");
  const size_t from = mix.written();
  music.Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  music.volume(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  music.volume(1);
  const std::vector<int16_t> heard = mix.Read(from, DiskAudio::kBytesPerSecond * 2);
  music.Stop();
  ASSERT_FALSE(heard.empty());

  // The longest silence after the first sound is the time switched off, and sound follows it.
  const auto heardFrom = static_cast<size_t>(FirstSound(heard));
  size_t longestSilence = 0;
  size_t silenceEnd = 0;
  for (size_t i = heardFrom, run = 0; i < heard.size(); ++i) {
    run = heard[i] == 0 ? run + 1 : 0;
    if (run <= longestSilence) continue;
    longestSilence = run;
    silenceEnd = i + 1;
  }
  const size_t samplesPerSecond = DiskAudio::kBytesPerSecond / 2;
  EXPECT_GT(longestSilence, samplesPerSecond * 3 / 10) << "switched off, nothing is heard";
  EXPECT_LT(silenceEnd + samplesPerSecond / 10, heard.size()) << "switched on, it is heard again";
  EXPECT_EQ(MismatchesWithLoopedFile(heard, once, true), 0u)
      << "of " << heard.size() - heardFrom << " samples";
}

// A stream of no samples switched off and on again has nowhere to go on to: it stays silent.
TEST_F(DiskAudioTest, AnEmptyStreamSwitchedOffAndOnAgainStaysSilent) {
  WriteSquareWav(assets / "empty.wav", 0, 1000);
  ASSERT_TRUE(EncodeTune("empty").empty());
  AudioSource& music = NewSource("music");
  music.clip(AudioClip::Load("audio/empty.ogg"));
  music.loop(true);
  music.Play();
  music.volume(0);
  EXPECT_EQ(PeakOfNextMix(), 0);
  music.volume(1);
  EXPECT_EQ(PeakOfNextMix(), 0);
  EXPECT_EQ(PeakOfNextMix(), 0);
}

// Music in the device's own format is decoded ahead by the engine; any other format goes
// through the mixer's player, which converts it, and is heard all the same.
TEST_F(DiskAudioTest, MusicOfAnotherFormatPlaysThroughTheMixersPlayer) {
  constexpr int kAmplitude = 12000;
  WriteSquareWav(assets / "tune.wav", 0.5f, kAmplitude);
  struct Case {
    const char* name;
    const char* encoding;
    bool decodedAhead;
  };
  for (const Case& c :
       {Case{"same.ogg", "", true}, Case{"other_rate.ogg", "--resample 22050", false},
        Case{"mono.ogg", "--downmix", false}}) {
    const std::string encode = std::string(HEXPOP_OGGENC_PATH) + " --quiet " + c.encoding +
                               " -o '" + (assets / (std::string("audio/") + c.name)) + "' '" +
                               (assets / "tune.wav") + "'";
    ASSERT_EQ(std::system(encode.c_str()), 0);
    const AudioClip* clip = AudioClip::Load(std::string("audio/") + c.name);
    AudioSource& music = NewSource(c.name);
    AudioSource& effects = NewSource("effects");
    music.clip(clip);
    music.loop(true);
    // Started while all audio is paused, it waits for the game to resume.
    audio().PauseAll(true);
    music.Play();
    ASSERT_NE(clip->music(), nullptr) << c.name;
    EXPECT_EQ(PeakOfNextMix(), 0) << c.name;
    audio().PauseAll(false);
    effects.Pause();  // another source's pause leaves the music playing
#ifdef HEXPOP_VORBISFILE
    EXPECT_EQ(clip->music()->decodedAhead(), c.decodedAhead) << c.name;
#endif
    EXPECT_GT(PeakOfNextMix(), kAmplitude / 2) << c.name;
    music.Pause();
    EXPECT_EQ(PeakOfNextMix(), 0) << c.name;
    music.UnPause();
    EXPECT_GT(PeakOfNextMix(), kAmplitude / 2) << c.name;
    music.volume(0.25f);
    const int quieter = PeakOfNextMix();
    EXPECT_LT(quieter, kAmplitude / 2) << c.name;
    EXPECT_GT(quieter, kAmplitude / 8) << c.name;
    music.Stop();
    EXPECT_EQ(PeakOfNextMix(), 0) << c.name;
  }
}

// An effect may ship as Ogg (the browser's download): loaded as decoded, it plays from memory
// like a WAV, also as a one-shot, which a stream could not.
TEST_F(DiskAudioTest, AnOggEffectLoadedAsDecodedPlaysFromMemory) {
  constexpr int kAmplitude = 12000;
  WriteSquareWav(assets / "pop.wav", 0.5f, kAmplitude);
  const std::string encode = std::string(HEXPOP_OGGENC_PATH) + " --quiet -o '" +
                             (assets / "audio/pop.ogg") + "' '" + (assets / "pop.wav") + "'";
  ASSERT_EQ(std::system(encode.c_str()), 0);
  const AudioClip* pop = AudioClip::Load("audio/pop.ogg", AudioClip::Playback::kDecoded);
  EXPECT_FALSE(pop->streamed());
  EXPECT_EQ(AudioClip::Load("audio/pop.ogg", AudioClip::Playback::kStreamed), pop)
      << "the first load decides";
  EXPECT_NEAR(pop->length(), 0.5f, 0.02f);
  NewSource("sound").PlayOneShot(pop);
  EXPECT_GT(PeakOfNextMix(), kAmplitude / 2);
}

// A browser fetches the music after the first picture: a source asked to play a clip whose file
// is not there yet stays silent, and starts hearing it once the file has arrived.
TEST_F(DiskAudioTest, AClipWhoseFileArrivesLateIsHeardByTheSourcePlayingIt) {
  constexpr int kAmplitude = 9000;
  const AudioClip* late = AudioClip::Load("audio/late.wav");
  EXPECT_FALSE(late->loaded());
  AudioSource& music = NewSource("music");
  music.clip(late);
  music.loop(true);
  music.Play();
  AudioSource& paused = NewSource("paused");
  paused.clip(late);
  paused.loop(true);
  paused.Play();
  paused.Pause();
  AudioSource& stopped = NewSource("stopped");
  stopped.clip(late);
  EXPECT_EQ(PeakOfNextMix(), 0);
  EXPECT_FALSE(AudioClip::LoadArrivedFiles());
  logLines.clear();
  audio().FilesArrived();
  EXPECT_EQ(PeakOfNextMix(), 0) << "nothing has arrived yet";
  EXPECT_FALSE(Logged("audio/late.wav")) << "looking again is quiet; the first miss was logged";
  WriteSquareWav(assets / "audio/late.wav", 1.0f, kAmplitude);
  audio().FilesArrived();
  EXPECT_TRUE(late->loaded());
  EXPECT_NEAR(PeakOfNextMix(), kAmplitude, 2) << "only the playing source is heard";
  paused.UnPause();
  EXPECT_NEAR(PeakOfNextMix(), 2 * kAmplitude, 4) << "the paused one goes on when unpaused";
}

TEST_F(DiskAudioTest, OneShotsLayerOnTheirOwnSourcesVolume) {
  constexpr int kAmplitude = 2000;
  constexpr int kLayers = 12;  // more than the mixer starts with, so channels are added
  const AudioClip* blip = Tone("blip.wav", 1.0f, kAmplitude);
  AudioSource& loud = NewSource("sound");
  AudioSource& muted = NewSource("muted sound");
  muted.volume(0);
  for (int i = 0; i < kLayers; ++i) {
    loud.PlayOneShot(blip);
    muted.PlayOneShot(blip);
  }
  EXPECT_NEAR(PeakOfNextMix(), kLayers * kAmplitude, 2 * kLayers);
}
}  // namespace

namespace {
TEST_F(DiskAudioTest, MixLevelAndCopyLimitShapeWhatIsHeard) {
  constexpr int kAmplitude = 2000;
  constexpr int kCopies = 12;
  constexpr int kLimit = 3;
  const AudioClip* blip = Tone("blip.wav", 1.0f, kAmplitude);
  AudioSource& sound = NewSource("sound");
  sound.maxCopiesOfOneClip(kLimit);
  for (int i = 0; i < kCopies; ++i) sound.PlayOneShot(blip);
  EXPECT_NEAR(PeakOfNextMix(), kLimit * kAmplitude, 2 * kLimit) << "only the newest copies play";

  sound.mixLevel(0.5f);
  EXPECT_FLOAT_EQ(sound.volume(), 1) << "the mix level is not the source's volume";
  EXPECT_NEAR(PeakOfNextMix(), kLimit * kAmplitude / 2, 2 * kLimit);
  sound.volume(0.5f);
  EXPECT_NEAR(PeakOfNextMix(), kLimit * kAmplitude / 4, 2 * kLimit);
  sound.PlayOneShot(blip);
  EXPECT_NEAR(PeakOfNextMix(), kLimit * kAmplitude / 4, 2 * kLimit)
      << "a new copy starts at the mixed volume and still replaces the oldest";
}
}  // namespace
