// The monkey's script is what it says it did: every move it counts is one line of the input
// script, so a run replayed with `--input` makes exactly the moves the run reported.
#include "bot/monkey_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "support/play_level_fixture.h"

namespace {
class MonkeyPlayerTest : public PlayLevelTest {};

// The counts a script's lines add up to, read back from the lines' verbs.
MonkeyPlayer::Counts CountsOfLines(const std::vector<std::string>& lines) {
  MonkeyPlayer::Counts counts;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    int64_t frame = 0;
    std::string verb, argument;
    words >> frame >> verb >> argument;
    if (verb == "tap") ++counts.taps;
    if (verb == "drag") ++counts.drags;  // shots are held drags: counted with them below
    if (verb == "back") ++counts.backs;
    if (verb == "focus" && argument == "out") ++counts.focusLosses;
    if (verb == "resize") ++counts.resizes;
  }
  return counts;
}

TEST_F(MonkeyPlayerTest, EveryCountedMoveIsALineOfItsScript) {
  MonkeyPlayer::Counts total;
  for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
    ASSERT_TRUE(StartLevel(1, 7));
    MonkeyPlayer monkey(seed, true);
    std::vector<std::string> script;
    // Short of the first walk home, whose back keys and taps the counts do not hold.
    for (int64_t frame = 1; frame < 5000; ++frame) {
      for (std::string& line : monkey.Think(frame)) script.push_back(std::move(line));
      Step();
    }
    const MonkeyPlayer::Counts made = monkey.counts();
    const MonkeyPlayer::Counts written = CountsOfLines(script);
    EXPECT_EQ(written.taps, made.taps) << "seed " << seed;
    EXPECT_EQ(written.drags, made.drags + made.shots) << "seed " << seed;
    EXPECT_EQ(written.backs, made.backs) << "seed " << seed;
    EXPECT_EQ(written.focusLosses, made.focusLosses) << "seed " << seed;
    EXPECT_EQ(written.resizes, made.resizes) << "seed " << seed;
    EXPECT_EQ(made.homeProbes, 0);
    total.taps += made.taps;
    total.shots += made.shots;
  }
  // The check means something only if the monkey tapped and shot.
  EXPECT_GT(total.taps, 4);
  EXPECT_GT(total.shots, 4);
}
}  // namespace
