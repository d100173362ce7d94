// The endless dragon with a fixed seed and the play scene's own dragon template: when dragons
// come, how they fly and bounce, and what a shot that touches the carried ball does.
#include "play/board/endless_dragon.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "play/balls/bullet_ball.h"
#include "play/board/endless_board_test.h"
#include "play/effects/next_bullet_ball.h"
#include "scenes/play_templates.h"

namespace {
std::vector<EndlessDragon*> LiveDragons(World& world) {
  std::vector<EndlessDragon*> dragons;
  for (const auto& object : world.objects()) {
    if (object->destroyPending()) continue;
    if (auto* dragon = object->GetComponent<EndlessDragon>()) dragons.push_back(dragon);
  }
  return dragons;
}
}  // namespace

class EndlessDragonTest : public EndlessBoardTest {
 protected:
  // A dragon of the play scene's template, standing still at `at` with the carried kind `kind`.
  EndlessDragon& StillDragon(Vec3 at, BallSpriteType kind) {
    EndlessDragon& dragon = *dragonTemplate.Instantiate(at).GetComponent<EndlessDragon>();
    Step();  // its start step sets it off
    dragon.rig2d->MovePosition(at.xy());
    dragon.rig2d->velocity({0, 0});
    dragon.type(kind);
    return dragon;
  }

  Template dragonTemplate = play_templates::EndlessDragon();
};

// The first dragon comes 1 s into the game, then one every 15 s, each from the jars.
TEST_F(EndlessDragonTest, ComesAfterOneSecondThenEveryFifteenSeconds) {
  BuildEndless(NAN);
  gc().endlessDragonPrefap = dragonTemplate;
  std::vector<int> arrivals;
  size_t live = 0;
  for (int frame = 1; frame <= 32 * 60; ++frame) {
    Step();
    const auto dragons = LiveDragons(world());
    if (dragons.size() > live) {
      arrivals.push_back(frame);
      EXPECT_NEAR(dragons.back()->transform().position().y, gc().jarGroup->transform().position().y,
                  0.1f);
    }
    live = dragons.size();
  }
  ASSERT_EQ(arrivals.size(), 3u);
  EXPECT_NEAR(arrivals[0], 60, 1);
  EXPECT_NEAR(arrivals[1], 16 * 60, 1);
  EXPECT_NEAR(arrivals[2], 31 * 60, 1);
}

// Up at 2 units per second, and 2 to the left or the right, about half the time each; the carried
// kind is never protected and never lightning, and the carried ball shows it.
TEST_F(EndlessDragonTest, FliesUpToOneSideCarryingAnUnprotectedKind) {
  BuildEndless(NAN);
  gc().endlessDragonPrefap = dragonTemplate;
  for (int i = 0; i < 100; ++i) gc().CreateEndlessDragon();
  Step();
  int left = 0;
  for (EndlessDragon* dragon : LiveDragons(world())) {
    const Vec2 v = dragon->rig2d->velocity();
    EXPECT_EQ(v.y, 2);
    EXPECT_EQ(std::abs(v.x), 2);
    left += v.x < 0;
    EXPECT_FALSE(ball_kind::IsProtected(dragon->type()));
    EXPECT_NE(dragon->type(), BallSpriteType::b_p);
    EXPECT_EQ(dragon->render->sprite(), ball_kind::SpriteOf(dragon->type()));
  }
  EXPECT_GT(left, 30);
  EXPECT_LT(left, 70);
}

TEST_F(EndlessDragonTest, BouncesOffTheSideWallsKeepingItsClimb) {
  BuildEndless(NAN);
  EndlessDragon& dragon = StillDragon({2.2f, -3, 0}, BallSpriteType::b_1);
  dragon.rig2d->velocity({2, 2});
  Step(60);  // meets the right wall about 0.25 s in
  EXPECT_EQ(dragon.rig2d->velocity().x, -2);
  EXPECT_EQ(dragon.rig2d->velocity().y, 2);
  EXPECT_LT(dragon.transform().position().x, 2.2f);
  dragon.rig2d->MovePosition({-2.2f, -3});
  dragon.rig2d->velocity({-2, 2});
  Step(30);
  EXPECT_EQ(dragon.rig2d->velocity().x, 2);
  EXPECT_EQ(dragon.rig2d->velocity().y, 2);
}

// A shot straight up through the carried ball: the next ball takes the dragon's kind, the carried
// ball is gone, the dragon stays, and the shot flies on to the board.
TEST_F(EndlessDragonTest, AShotThroughTheCarriedBallHandsItsKindToTheNextBall) {
  BuildEndless(NAN);
  WaitUntilReady();
  EndlessDragon& dragon = StillDragon({0, -1, 0}, BallSpriteType::b_j);
  const Handle<SceneObject> carried = dragon.ball;
  const BallSpriteType shotKind = Shot()->type();
  ASSERT_NE(gc().nextBulletBallscr->type(), BallSpriteType::b_j);
  ShootToward({0, 5, 0});
  Handle<BulletBall> shot = Shot();
  for (int i = 0; i < 60 && carried; ++i) Step();
  EXPECT_FALSE(carried);
  EXPECT_EQ(gc().nextBulletBallscr->type(), BallSpriteType::b_j);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->type(), shotKind);
  EXPECT_NEAR(shot->rig2D->velocity().y, GameplayControl::kShotSpeed, 1e-3f);
  EXPECT_TRUE(LiveDragons(world()).size() == 1 && LiveDragons(world())[0] == &dragon);
  WaitForLanding();
}
