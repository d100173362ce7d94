/*
 * Checks aiming and shooting on a real board: where the dotted line is drawn, when a release
 * counts as a shot, and how the shot ball flies and bounces. Each test builds a level from rows of
 * cells and waits until the board is ready before it presses. A press is followed by a step so
 * that the line is laid out, and a release ends the aim. Expected positions are worked out from
 * the shooter's place at x = 0, y = -4.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "balls/ball.h"
#include "balls/bullet_ball.h"
#include "board/gameplay_control.h"
#include "effects/direct_dot.h"
#include "level/level_control.h"
#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "support/board_scene.h"

namespace {
class AimingTest : public BoardTest {
 protected:
  bool DotShown(int i) const { return gc().directDotList[static_cast<size_t>(i)]->object().activeSelf(); }
  Vec3 DotAt(int i) const { return gc().directDotList[static_cast<size_t>(i)]->transform().position(); }
  void HoldAt(Vec3 world) {
    PressAt(world);
    Step();
  }
};

TEST_F(AimingTest, StraightUpTheLineStopsBeforeTheFirstDotOnABall) {
  // One ball in row 10 at x = 0; the board rests it at 0.75.
  std::vector<std::string> rows;
  // Rows alternate between 11 and 10 cells, starting with 11, so row 10 is a long one and its cell
  // 5 is the middle, at x = 0.
  for (int r = 0; r <= 10; ++r) rows.emplace_back(r % 2 ? 10 : 11, '0');
  rows[0] = "11111111111";
  rows[10] = "00000100000";
  BuildLevel(rows);
  WaitUntilReady();
  ASSERT_NEAR(CellWorld(10, 5).y, 0.75f, 1e-4f);
  HoldAt({0, 0, 0});
  EXPECT_TRUE(gc().isPressed);
  // Dot i is at y = -4 + 0.5 i; dot 9 (y = 0.5) is the first within 0.4 of the ball.
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(DotShown(i)) << i;
    EXPECT_NEAR(DotAt(i).x, 0, 1e-5f);
    EXPECT_NEAR(DotAt(i).y, kShooterY + 0.5f * static_cast<float>(i), 1e-4f);
  }
  for (int i = 9; i < 16; ++i) EXPECT_FALSE(DotShown(i)) << i;
  EXPECT_TRUE(gc().directDotList[9]->isHitingOnBall);
}

TEST_F(AimingTest, TheLineBendsOnceAtTheWallAndShowsFourDotsBeyond) {
  BuildLevel({"11111111111"});
  WaitUntilReady();
  // 0.43 of sideways travel per dot: dot 6 (x = 2.58) is the first past 2.5352.
  const Vec2 direction{0.86f, std::sqrt(1 - 0.86f * 0.86f)};
  // The point lies 6 units from the shooter along a unit vector, so the aim has exactly this
  // direction; its height of about -0.94 is inside the aiming band.
  HoldAt(Vec3{direction.x * 6, kShooterY + direction.y * 6, 0});
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(DotShown(i)) << i;
  for (int i = 10; i < 16; ++i) EXPECT_FALSE(DotShown(i)) << i;
  // Dot 5 is still short of the wall at 2.15. Dot 6 would be at 2.58 and is drawn at 5.7 - 2.58 =
  // 3.12, and dot 9 comes back to 1.83.
  EXPECT_NEAR(DotAt(5).x, 5 * 0.43f, 1e-3f);
  EXPECT_NEAR(DotAt(6).x, 5.7f - 6 * 0.43f, 1e-3f);
  EXPECT_NEAR(DotAt(9).x, 5.7f - 9 * 0.43f, 1e-3f);
}

struct MirrorCase {
  const char* name;
  float sideways;  // of the unit aim direction
  float drawnX;    // where dot 8 (undrawn at 4 x sideways) is drawn
};
// GoogleTest finds this function by its name and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

class MirrorRuleTest : public AimingTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirrorRuleTest, ADotPastTheThresholdIsDrawnMirrored) {
  BuildLevel({"11111111111"});
  WaitUntilReady();
  const float dx = GetParam().sideways;
  const Vec2 d{dx, std::sqrt(1 - dx * dx)};
  HoldAt(Vec3{d.x * 5, kShooterY + d.y * 5, 0});
  EXPECT_NEAR(DotAt(8).x, GetParam().drawnX, 1e-4f);
  EXPECT_TRUE(DotShown(8));
}

// Dot 8 is 4 units along the line: 0.65 gives 2.6, drawn at 5.7 - 2.6 = 3.1, and 0.8 gives 3.2,
// drawn at 2.5. On the left the signs turn round.
INSTANTIATE_TEST_SUITE_P(Walls, MirrorRuleTest,
                         ::testing::Values(MirrorCase{"Right26", 0.65f, 3.1f}, MirrorCase{"Right32", 0.8f, 2.5f},
                                           MirrorCase{"Left26", -0.65f, -3.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AimingTest, BelowTheAimingBandNothingShowsAndReleaseDoesNotShoot) {
  BuildLevel({"11111111111"}, 2, 5);
  WaitUntilReady();
  HoldAt({0, -1.7f, 0});
  for (int i = 0; i < 16; ++i) EXPECT_FALSE(DotShown(i));
  EXPECT_FALSE(gc().isPressed);
  ReleaseAt({0, -1.7f, 0});
  Step(10);
  EXPECT_EQ(lc().numBall(), 5);
  EXPECT_EQ(Shot()->rig2D->velocity().Length(), 0);
}

TEST_F(AimingTest, ReleaseRightOnTheShotBallNeitherShootsNorUsesAShot) {
  BuildLevel({"11111111111"}, 2, 5);
  WaitUntilReady();
  // The aim has to be valid first, or the release would be ignored for lack of a press and the
  // test would prove nothing.
  HoldAt({0, 0, 0});
  ASSERT_TRUE(gc().isPressed);
  ReleaseAt(Shot()->transform().position());  // moved and released within one frame
  Step(30);
  EXPECT_EQ(lc().numBall(), 5);
  EXPECT_EQ(Shot()->rig2D->velocity().Length(), 0);
  EXPECT_FALSE(gc().isPressed);
}

TEST_F(AimingTest, ReleaseWhileTheBoardMovesOrRightAfterAShotDoesNothing) {
  BuildLevel({"11111111111"}, 2, 5);
  WaitUntilReady();
  gc().isMovingBoard = true;
  ShootAt({0, 0, 0});
  EXPECT_EQ(lc().numBall(), 5);
  gc().isMovingBoard = false;
  ShootAt({0, 0, 0});
  EXPECT_EQ(lc().numBall(), 4);
  // The flying ball is still the ball in hand for 0.2 s.
  ShootAt({1, 0, 0});
  EXPECT_EQ(lc().numBall(), 4);
  // The first shot went straight up, so a sideways speed of 0 shows that the second release did
  // not redirect it.
  EXPECT_NEAR(Shot()->rig2D->velocity().x, 0, 1e-5f);
}

TEST_F(AimingTest, AShotFliesAtFifteenAlongTheAimAndTheNextBallComesUnlessItWasTheLast) {
  BuildLevel({"11111111111"}, 2, 2);
  WaitUntilReady();
  Handle<BulletBall> first = Shot();
  ShootAt({1.5f, -1, 0});
  EXPECT_EQ(lc().numBall(), 1);
  const Vec2 v = first->rig2D->velocity();
  EXPECT_NEAR(v.Length(), 15, 1e-3f);
  // From the shooter at y = -4 the aim point is 1.5 to the side and 3 up, so the velocity must
  // keep the ratio 2.
  EXPECT_NEAR(v.y / v.x, 3 / 1.5f, 1e-3f);
  WaitUntilReady();
  ASSERT_TRUE(Shot());
  EXPECT_NE(Shot(), first.get());
  Handle<BulletBall> last = Shot();
  ShootAt({0, 0, 0});
  EXPECT_EQ(lc().numBall(), 0);
  Step(60);
  EXPECT_FALSE(last);
  EXPECT_FALSE(gc().currentBulletBall);
  EXPECT_FALSE(nextBall->activeSelf());
}

TEST_F(AimingTest, TheFirstWallContactPutsTheShotOnTheLaunchPathLaterOnesOnlyBounce) {
  BuildLevel({"11111111111"});
  WaitUntilReady();
  BulletBall& shot = *Shot();
  const Vec3 aim{4, -1.5f, 0};
  ShootAt(aim);
  const Vec2 d = (aim.xy() - Vec2{0, kShooterY}).Normalized();
  // The goal height is where the straight launch path meets the wall line. The offset (4, 2.5)
  // climbs 0.625 for each unit sideways.
  EXPECT_NEAR(shot.wallGoalY, kShooterY + d.y * GameplayControl::kWallLine / d.x, 1e-4f);
  // The loop ends when the sideways speed turns round; the limit of 60 steps keeps a shot that
  // never bounces from hanging the test, and the assertion after it reports that case.
  for (int i = 0; i < 60 && shot.rig2D->velocity().x > 0; ++i) Step();
  ASSERT_LT(shot.rig2D->velocity().x, 0);
  EXPECT_FLOAT_EQ(shot.rig2D->position().x, GameplayControl::kWallLine);
  EXPECT_FLOAT_EQ(shot.rig2D->position().y, shot.wallGoalY);
  EXPECT_NEAR(shot.rig2D->velocity().y, 15 * d.y, 1e-3f);
  for (int i = 0; i < 60 && shot.rig2D->velocity().x < 0; ++i) Step();
  ASSERT_GT(shot.rig2D->velocity().x, 0);
  // At the second wall the ball is left where the step carried it, beyond the line, whereas the
  // first contact set it exactly on the line.
  EXPECT_LT(shot.rig2D->position().x, -GameplayControl::kWallLine);
  EXPECT_NEAR(shot.rig2D->velocity().y, 15 * d.y, 1e-3f);
}
}  // namespace
