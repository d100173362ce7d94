#include <gtest/gtest.h>

#include <string>

#include "bot/level_bot.h"
#include "game_data/game_manager.h"
#include "play/level/level_control.h"
#include "support/play_level_fixture.h"

namespace {
constexpr int kTries = 3;
constexpr int kMaxShotsOnTheClock = 400;  // time-attack levels give 999 shots
constexpr int kShippedLevels = 99;        // the progress list holds levels 1 to 99
constexpr int kEasyLevels = 10;
constexpr int kEasyGames = 10;
constexpr int kEasyWinsNeeded = 9;

// Every level of the shipped level file is won by the bot within its shots (or its time), in at
// least one of a few games with different colours.
TEST_F(PlayLevelTest, EveryShippedLevelIsWinnableByPointerInput) {
  ASSERT_TRUE(StartLevel(1, 1));
  const int levels = static_cast<int>(GameManager::dataDic.size());
  ASSERT_EQ(levels, kShippedLevels);
  for (int number = 1; number <= levels; ++number) {
    std::string tries;
    bool won = false;
    for (int attempt = 1; attempt <= kTries && !won; ++attempt) {
      ASSERT_TRUE(StartLevel(number, static_cast<uint32_t>(attempt * 7919)));
      LevelControl& level = *LevelControl::instance;
      LevelBot bot([this] { Step(); });
      const auto outcome = bot.Play(std::min(level.numBall(), kMaxShotsOnTheClock));
      won = level.endSequences().winSequenceStarts() == 1;
      tries += " [" + std::to_string(outcome.shotsFired) + " shots, target " +
               std::to_string(level.targetValue()) + "/" + std::to_string(level.targetNeed) +
               (outcome.decided ? "" : ", undecided") + "]";
    }
    EXPECT_TRUE(won) << "level " << number << " was never won:" << tries;
  }
}

// The first levels teach the game: the expert and the casual player each win every one of them in
// nearly every game (on the levels' check seeds, not the ones they were tuned on).
TEST_F(PlayLevelTest, TheFirstTenLevelsAreWonInNineGamesOutOfTenByBothPlayers) {
  for (const char* player : {"expert", "casual"}) {
    for (int number = 1; number <= kEasyLevels; ++number) {
      int wins = 0;
      for (int game = 1; game <= kEasyGames; ++game) {
        const auto seed = static_cast<uint32_t>(game * 7919);
        ASSERT_TRUE(StartLevel(number, seed));
        LevelControl& level = *LevelControl::instance;
        LevelBot bot([this] { Step(); }, nullptr, *PlayerModel::Named(player, seed));
        bot.Play(std::min(level.numBall(), kMaxShotsOnTheClock));
        wins += level.endSequences().winSequenceStarts() == 1;
      }
      EXPECT_GE(wins, kEasyWinsNeeded) << player << ", level " << number;
    }
  }
}
}  // namespace
