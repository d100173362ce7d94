/*
 * Lets the bot play a whole level and then checks that independent records of the game agree:
 * shots, on-screen texts, score bar, stars and end sequences. The shot count is read before play
 * starts, since every later balance is measured against it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bot/level_bot.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/level/level_control.h"
#include "support/play_level_fixture.h"

namespace {
// The top limit is exclusive and the lower two are inclusive: a fill of exactly 0.914 gives 2
// stars, exactly 0.583 also gives 2, and 0.265 gives none.
int StarsFor(float fill) {
  if (fill > 0.914f) return 3;
  if (fill >= 0.583f) return 2;
  if (fill >= 0.266f) return 1;
  return 0;
}

// Plays level 1 on the real scene through pointer input only, to its end.
TEST_F(PlayLevelTest, APlayerOfPointerInputFinishesLevelOneAndTheCountersAgree) {
  ASSERT_TRUE(StartLevel(1, 1234));
  LevelControl& level = *LevelControl::instance;
  const int shotsAtStart = level.numBall();
  ASSERT_EQ(level.missionId, 1);
  ASSERT_GT(shotsAtStart, 1);

  LevelBot bot([this] { Step(); });
  const LevelBot::Outcome outcome = bot.Play(shotsAtStart);

  ASSERT_TRUE(outcome.decided) << "the level must end within its shots";
  // A win turns the shots left into bonus balls, one shot each.
  EXPECT_EQ(level.numBall() + level.endSequences().bonusBallsFired(),
            shotsAtStart - outcome.shotsFired)
      << "every release aimed in the band fired exactly one shot, and swaps fired none";
  EXPECT_EQ(level.tScore->text(), std::to_string(level.score()));
  EXPECT_EQ(level.tNumBall->text(), std::to_string(level.numBall()));
  const float fill = level.scoreBar->fillAmount();
  // The bar stops at full, so a score above scoreMax still expects 1.
  EXPECT_NEAR(
      fill, std::min(1.0f, static_cast<float>(level.score()) / static_cast<float>(level.scoreMax)),
      1e-4f);
  EXPECT_EQ(level.star(), StarsFor(fill));

  const auto& ends = level.endSequences();
  const bool won = ends.winSequenceStarts() == 1;
  // Running out of balls may end in an offer or go straight to the lose sequence, so the two
  // counts are added and must total one. If neither or both of won and lost hold, the next check
  // fails.
  const bool lost = ends.outOfBallsOffers() + ends.loseSequenceStarts() == 1;
  EXPECT_NE(won, lost) << "exactly one outcome";
  if (won) {
    EXPECT_GE(level.targetValue(), level.targetNeed) << "won with six marked top-row balls cleared";
    EXPECT_GT(level.score(), 0);
  } else {
    EXPECT_EQ(level.numBall(), 0) << "lost only once the shots ran out";
    EXPECT_LT(level.targetValue(), level.targetNeed);
  }
  EXPECT_TRUE(won) << "level 1 is won by reasonable play (" << outcome.shotsFired << " shots)";
}
}  // namespace
