// A bot-played game with a fixed seed is the same game step for step, bit for bit: every object's
// place, turn and activity, the score and the shots left after each step, the way the game ran
// when these fingerprints were taken. Any change of the engine's step (what is synced, updated or
// skipped, and in which order) that changes the game shows here, not only in a different score.
// A change meant to move something on the screen (a panel that now stands still) takes them anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "bot/level_bot.h"
#include "bot/player_model.h"
#include "play/level/level_control.h"
#include "support/play_level_fixture.h"

namespace {
// FNV-1a over 64-bit words.
class Fingerprint {
 public:
  void Add(uint64_t word) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (word >> (8 * i)) & 0xff;
      hash_ *= 1099511628211ull;
    }
  }
  void Add(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<uint64_t>(bits));
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

struct Game {
  int level;  // 0: endless
  bool casual;
  uint32_t seed;
  int shots;
  uint64_t fingerprint;
};

class SameGameTest : public PlayLevelTest, public ::testing::WithParamInterface<Game> {
 protected:
  bool Start(const Game& game) {
    Time::timeScale(1);
    scenes::Prepare({game.level, game.level == 0});
    Random::Seed(game.seed);
    if (!world().LoadSceneNow(scenes::kPlayScene)) return false;
    DrawnFrame();
    return true;
  }
  // One drawn frame at 60 a second: two steps, as the game runs in a window.
  void DrawnFrame() {
    engine().Frame(1.0f / 60);
    AddStep();
  }
  void AddStep() {
    for (const auto& object : world().objects()) {
      const Transform& t = object->transform();
      print_.Add(object->creationIndex());
      print_.Add(static_cast<uint64_t>(object->activeInHierarchy()));
      print_.Add(t.localPosition().x);
      print_.Add(t.localPosition().y);
      print_.Add(t.localPosition().z);
      print_.Add(t.localRotation());
    }
    if (LevelControl* level = LevelControl::instance) {
      print_.Add(static_cast<uint64_t>(level->score()));
      print_.Add(static_cast<uint64_t>(level->numBall()));
    }
  }
  Fingerprint print_;
};

TEST_P(SameGameTest, PlaysTheSameGameBitForBit) {
  const Game& game = GetParam();
  ASSERT_TRUE(Start(game));
  LevelBot bot([this] { DrawnFrame(); }, nullptr,
               game.casual ? PlayerModel::Casual(game.seed) : PlayerModel::Expert());
  const LevelBot::Outcome outcome = bot.Play(game.shots);
  EXPECT_GT(outcome.shotsFired, 0);
  EXPECT_EQ(print_.value(), game.fingerprint) << "shots fired " << outcome.shotsFired;
}

// Level 1 (the top row), 23 (birds, shields and bubbles), 60 and 99 (every special ball), and
// endless mode with its scrolling board.
INSTANTIATE_TEST_SUITE_P(Games, SameGameTest,
                         ::testing::Values(Game{1, false, 7, 40, 3176951181229883476ull},
                                           Game{23, true, 11, 25, 11022308181640887739ull},
                                           Game{60, false, 3, 25, 13832485963481942065ull},
                                           Game{99, true, 5, 25, 12236967640163823691ull},
                                           Game{0, false, 9, 30, 11465136596075655871ull}));
}  // namespace
