#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/effects/direct_dot.h"
#include "play/level/level_control.h"
#include "support/board_scene.h"

namespace {
class AimingTest : public BoardTest {
 protected:
  bool DotShown(int i) const {
    return gc().directDotList[static_cast<size_t>(i)]->object().activeSelf();
  }
  Vec3 DotAt(int i) const {
    return gc().directDotList[static_cast<size_t>(i)]->transform().position();
  }
  void HoldAt(Vec3 world) {
    PressAt(world);
    Step();
  }
};

TEST_F(AimingTest, StraightUpTheLineStopsBeforeTheFirstDotOnABall) {
  // One ball in row 10 at x = 0; the board rests it at 0.75.
  std::vector<std::string> rows;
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
  // 0.43 of sideways travel per dot: dot 7 (x = 3.01) is the first past the wall line.
  const Vec2 direction{0.86f, std::sqrt(1 - 0.86f * 0.86f)};
  HoldAt(Vec3{direction.x * 6, kShooterY + direction.y * 6, 0});
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(DotShown(i)) << i;
  for (int i = 11; i < 16; ++i) EXPECT_FALSE(DotShown(i)) << i;
  const float wallTwice = 2 * GameplayControl::kWallLine;
  EXPECT_NEAR(DotAt(6).x, 6 * 0.43f, 1e-3f);
  EXPECT_NEAR(DotAt(7).x, wallTwice - 7 * 0.43f, 1e-3f);
  EXPECT_NEAR(DotAt(10).x, wallTwice - 10 * 0.43f, 1e-3f);
}

struct MirrorCase {
  const char* name;
  float sideways;  // of the unit aim direction
  float drawnX;    // where dot 8 (undrawn at 4 x sideways) is drawn
};
void PrintTo(const MirrorCase& c, std::ostream* os) {
  *os << c.name;
}

class MirrorRuleTest : public AimingTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirrorRuleTest, ADotPastTheWallLineIsDrawnMirroredAtIt) {
  BuildLevel({"11111111111"});
  WaitUntilReady();
  const float dx = GetParam().sideways;
  const Vec2 d{dx, std::sqrt(1 - dx * dx)};
  HoldAt(Vec3{d.x * 5, kShooterY + d.y * 5, 0});
  EXPECT_NEAR(DotAt(8).x, GetParam().drawnX, 1e-4f);
  EXPECT_TRUE(DotShown(8));
}

INSTANTIATE_TEST_SUITE_P(
    Walls, MirrorRuleTest,
    ::testing::Values(MirrorCase{"Right26", 0.65f, 2.6f},
                      MirrorCase{"Right32", 0.8f, 2 * GameplayControl::kWallLine - 3.2f},
                      MirrorCase{"Left26", -0.65f, -2.6f},
                      MirrorCase{"Left32", -0.8f, -2 * GameplayControl::kWallLine + 3.2f}),
    [](const auto& info) { return std::string(info.param.name); });

// The shot released where the guide was shown passes through every shown dot, before and after
// a bounce, and no dot is drawn beyond the wall line.
class GuideTest : public AimingTest, public ::testing::WithParamInterface<float> {};

// Distance from `p` to the line through `a` and `b`.
float DistanceToLine(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 d = (b - a).Normalized();
  const Vec2 r = p - a;
  return std::abs(r.x * d.y - r.y * d.x);
}

TEST_P(GuideTest, TheShotPassesThroughEveryShownDot) {
  BuildLevel({"11111111111"});
  WaitUntilReady();
  const float radians = GetParam() * 3.14159265f / 180;
  const Vec3 from = Shot()->transform().position();
  const Vec3 pointer{from.x + 4 * std::tan(radians), from.y + 4, 0};
  HoldAt(pointer);
  std::vector<Vec2> dots;
  for (int i = 0; i < 15; ++i) {
    if (DotShown(i)) dots.push_back(DotAt(i).xy());
  }
  ASSERT_GE(dots.size(), 8u);
  ReleaseAt(pointer);
  // The flight, frame by frame, split at the bounce; a frame caught past the wall line before its
  // contact was handled is not a place the shot passes.
  Handle<BulletBall> shot = Shot();
  Step();
  const float side = shot->rig2D->velocity().x;
  std::vector<Vec2> before, after;
  for (int frame = 0; frame < 60 && shot; ++frame) {
    const Vec2 at = shot->rig2D->position();
    if (std::abs(at.x) <= GameplayControl::kWallLine + 1e-3f) {
      (shot->rig2D->velocity().x * side >= 0 ? before : after).push_back(at);
    }
    if (at.y > dots.back().y + 1) break;
    Step();
  }
  ASSERT_GE(before.size(), 2u);
  const bool bounced = after.size() >= 2;
  for (const Vec2& dot : dots) {
    EXPECT_LE(std::abs(dot.x), GameplayControl::kWallLine + 1e-4f) << "a dot past the wall";
    float distance = DistanceToLine(dot, before.front(), before.back());
    if (bounced) distance = std::min(distance, DistanceToLine(dot, after.front(), after.back()));
    EXPECT_LT(distance, 0.02f) << "dot at (" << dot.x << ", " << dot.y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Angles, GuideTest,
                         ::testing::Values(0.0f, 12.0f, -25.0f, 38.0f, -45.0f, 52.0f, -60.0f),
                         [](const auto& info) {
                           const float a = info.param;
                           return std::string(a < 0 ? "Left" : "Right") +
                                  std::to_string(static_cast<int>(std::abs(a)));
                         });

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

// Later contacts are reported a step past the wall line too: the shot turns at the line (at its
// mirror image), so it is never drawn beyond the edge of the screen.
TEST_F(AimingTest, TheFirstWallContactPutsTheShotOnTheLaunchPathLaterOnesTurnAtTheWallLine) {
  BuildLevel({"11111111111"});
  WaitUntilReady();
  BulletBall& shot = *Shot();
  const Vec3 aim{4, -1.5f, 0};
  ShootAt(aim);
  const Vec2 d = (aim.xy() - Vec2{0, kShooterY}).Normalized();
  EXPECT_NEAR(shot.wallGoalY, kShooterY + d.y * GameplayControl::kWallLine / d.x, 1e-4f);
  for (int i = 0; i < 60 && shot.rig2D->velocity().x > 0; ++i) Step();
  ASSERT_LT(shot.rig2D->velocity().x, 0);
  EXPECT_FLOAT_EQ(shot.rig2D->position().x, GameplayControl::kWallLine);
  EXPECT_FLOAT_EQ(shot.rig2D->position().y, shot.wallGoalY);
  EXPECT_NEAR(shot.rig2D->velocity().y, 15 * d.y, 1e-3f);
  float farthest = 0;
  for (int i = 0; i < 60 && shot.rig2D->velocity().x < 0; ++i) {
    Step();
    farthest = std::max(farthest, std::abs(shot.transform().position().x));
  }
  ASSERT_GT(shot.rig2D->velocity().x, 0);
  EXPECT_GE(shot.rig2D->position().x, -GameplayControl::kWallLine);
  EXPECT_LE(farthest, GameplayControl::kWallLine + 1e-4f) << "drawn past the wall line";
  EXPECT_NEAR(shot.rig2D->velocity().y, 15 * d.y, 1e-3f);
}
}  // namespace
