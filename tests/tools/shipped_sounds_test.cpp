// Every sound the game ships renders cleanly: the right clips, no clicks, no clipping,
// sensible lengths, and a music loop without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "audio_buffer.h"
#include "recipe_parser.h"
#include "renderer.h"

namespace hexpop::synth {
namespace {

const std::filesystem::path kRecipes = HEXPOP_AUDIO_RECIPE_DIR;
const float kMaxPeak = std::pow(10.0f, -1.0f / 20.0f) + 1e-4f;  // -1 dBFS
constexpr const char* kMusic = "AC_MAIN_MUSIC";

// The clip names of the game's audio clip types, one recipe each.
const std::vector<std::string> kClipNames = {
    "AC_BOMB",           "AC_BREAK",       "AC_CLICK",       "AC_CLOUD_BREAK", "AC_COIN",
    "AC_DRAGON_RESCURE", "AC_DROP",        "AC_GET_STAR",    "AC_ICE_BREAK",   "AC_LIGHTING_1",
    "AC_LOSE",           "AC_MAIN_MUSIC",  "AC_POWER_FULL",  "AC_POWER_SHOT",  "AC_SAME_SOUND",
    "AC_SHOOT_DRAGON",   "AC_STAR_GIVE_1", "AC_STAR_GIVE_2", "AC_STAR_GIVE_3", "AC_SWAP_BALL",
    "AC_TOUCH_BALL",     "AC_USE_ITEM",    "AC_WIN"};

// Renders each shipped recipe at most once, when a test first asks for it.
class ShippedSounds : public testing::Test {
 protected:
  static void TearDownTestSuite() { sounds_.clear(); }

  static const AudioBuffer& Sound(const std::string& name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
      it = sounds_.emplace(name, Render(LoadRecipe(kRecipes / (name + ".txt")))).first;
    }
    return it->second;
  }

  static std::vector<std::string> EffectNames() {
    std::vector<std::string> names = kClipNames;
    std::erase(names, std::string(kMusic));
    return names;
  }

  static float Sample(const AudioBuffer& buffer, size_t frame, int channel) {
    return buffer.samples[frame * buffer.channels + channel];
  }

  // The average size of one sample-to-sample step of a channel.
  static double MeanStep(const AudioBuffer& buffer, int channel) {
    double sum = 0.0;
    for (size_t i = 1; i < buffer.frames(); ++i) {
      sum += std::abs(Sample(buffer, i, channel) - Sample(buffer, i - 1, channel));
    }
    return sum / double(buffer.frames() - 1);
  }

  // The average change of the step (how far a sample is from the straight line through the
  // two before it): small for smooth sound, large at a break.
  static double MeanBend(const AudioBuffer& buffer, int channel) {
    double sum = 0.0;
    for (size_t i = 2; i < buffer.frames(); ++i) {
      sum += std::abs(Sample(buffer, i, channel) - 2 * Sample(buffer, i - 1, channel) +
                      Sample(buffer, i - 2, channel));
    }
    return sum / double(buffer.frames() - 2);
  }

  static double ZeroCrossingsPerSecond(const AudioBuffer& buffer) {
    size_t crossings = 0;
    for (size_t i = 1; i < buffer.samples.size(); ++i) {
      if ((buffer.samples[i - 1] < 0.0f) != (buffer.samples[i] < 0.0f)) ++crossings;
    }
    return double(crossings) / buffer.seconds();
  }

  static std::map<std::string, AudioBuffer> sounds_;
};

std::map<std::string, AudioBuffer> ShippedSounds::sounds_;

TEST_F(ShippedSounds, ThereIsExactlyOneRecipePerClip) {
  std::vector<std::string> found;
  for (const auto& file : RecipeFiles(kRecipes)) found.push_back(file.stem().string());
  EXPECT_EQ(found, kClipNames);  // both sorted by name
}

TEST_F(ShippedSounds, EveryClipIsLoudButBelowFullScale) {
  for (const std::string& name : kClipNames) {
    const AudioBuffer& sound = Sound(name);
    float peak = 0.0f;
    for (float sample : sound.samples) peak = std::max(peak, std::abs(sample));
    EXPECT_LE(peak, kMaxPeak) << name;
    EXPECT_GT(peak, 0.5f) << name;
    EXPECT_EQ(sound.sampleRate, 44100) << name;
  }
}

TEST_F(ShippedSounds, EffectsAreShortMonoAndStartAndEndSilent) {
  for (const std::string& name : EffectNames()) {
    const AudioBuffer& sound = Sound(name);
    EXPECT_EQ(sound.channels, 1) << name;
    EXPECT_GE(sound.seconds(), 0.02) << name;
    EXPECT_LE(sound.seconds(), 2.5) << name;
    EXPECT_EQ(sound.samples.front(), 0.0f) << name;
    EXPECT_EQ(sound.samples.back(), 0.0f) << name;
    // The fades rise from and fall to silence over milliseconds, not in one jump.
    const size_t edge = size_t(0.0002 * kSampleRate);
    for (size_t i = 0; i < edge; ++i) {
      ASSERT_LT(std::abs(sound.samples[i]), 0.05f) << name << " starts with a click";
      ASSERT_LT(std::abs(sound.samples[sound.samples.size() - 1 - i]), 0.05f)
          << name << " ends with a click";
    }
  }
}

TEST_F(ShippedSounds, MusicIsAStereoLoopOfAtLeastAMinuteWithoutASeam) {
  const AudioBuffer& music = Sound(kMusic);
  EXPECT_EQ(music.channels, 2);
  EXPECT_GE(music.seconds(), 60.0);
  const size_t last = music.frames() - 1;
  for (int channel = 0; channel < 2; ++channel) {
    const float first = Sample(music, 0, channel);
    const float jump = first - Sample(music, last, channel);
    const float bend = first - 2 * Sample(music, last, channel) + Sample(music, last - 1, channel);
    EXPECT_LT(std::abs(jump), 2.5 * MeanStep(music, channel)) << "channel " << channel;
    EXPECT_LT(std::abs(bend), 2.0 * MeanBend(music, channel)) << "channel " << channel;
  }
}

TEST_F(ShippedSounds, EachWinStarChimesHigherThanTheLast) {
  const double first = ZeroCrossingsPerSecond(Sound("AC_STAR_GIVE_1"));
  const double second = ZeroCrossingsPerSecond(Sound("AC_STAR_GIVE_2"));
  const double third = ZeroCrossingsPerSecond(Sound("AC_STAR_GIVE_3"));
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
}

}  // namespace
}  // namespace hexpop::synth
