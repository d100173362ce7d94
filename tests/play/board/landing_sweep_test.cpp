// Real shots through pointer input at many angles, straight and off a wall: each lands in the
// empty neighbour of the ball it touched that is nearest to the shot at the moment of contact.
// The expected cell comes from the shot's path worked out on paper (a straight line, mirrored
// once at the wall line), not from the physics steps.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>

#include "platform/core/scene_object.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "support/board_scene.h"

namespace {
constexpr float kContact = Ball::ballRadius + BoardScene::kShotRadius;
constexpr float kWall = GameplayControl::kWallLine;

// The shot's path: from `start` along `direction`, mirrored once at the wall line.
struct Path {
  Vec2 start;
  Vec2 direction;

  // Travel to the wall line on the aimed side (infinite when aimed straight up).
  float ToWall() const {
    if (direction.x == 0) return INFINITY;
    const float wall = direction.x > 0 ? kWall : -kWall;
    return (wall - start.x) / direction.x;
  }
  Vec2 At(float travel) const {
    const float bend = ToWall();
    Vec2 p = start + direction * travel;
    if (travel > bend) p.x = (direction.x > 0 ? 2 * kWall : -2 * kWall) - p.x;
    return p;
  }
  // First travel at which the shot's centre comes within the contact distance of `centre`.
  std::optional<float> FirstContact(Vec2 centre) const {
    const float bend = ToWall();
    // Before the bend against the centre itself; after it against the centre's mirror image.
    Vec2 mirrored = centre;
    mirrored.x = (direction.x > 0 ? 2 * kWall : -2 * kWall) - centre.x;
    for (const auto& [target, from, to] :
         {std::tuple{centre, 0.0f, bend}, std::tuple{mirrored, bend, INFINITY}}) {
      const Vec2 d = start - target;
      const float b = d.x * direction.x + d.y * direction.y;
      const float disc = b * b - (d.Length() * d.Length() - kContact * kContact);
      if (disc < 0) continue;
      const float t = -b - std::sqrt(disc);
      if (t >= from && t <= to) return t;
      if (t < from && -b + std::sqrt(disc) > from) return from;  // already touching at the bend
    }
    return std::nullopt;
  }
  // Closest approach of the path to `centre` (to tell clean touches from grazes).
  float Closest(Vec2 centre, float upTo) const {
    float best = INFINITY;
    for (float t = 0; t <= upTo; t += 0.005f) best = std::min(best, (At(t) - centre).Length());
    return best;
  }
};

// Rows 0 to 6: a full top, then a ragged lower edge so shots meet balls from many sides.
std::vector<std::string> RaggedBoard() {
  return {"12345123451", "2345123451", "34512345123", "4512345123",
          "51234000045", "1200000034", "20000000003"};
}

class LandingSweepTest : public BoardTest, public ::testing::WithParamInterface<float> {
 protected:
  std::vector<Ball*> Filled() const {
    std::vector<Ball*> filled;
    for (const auto& row : gc().listAllBalls) {
      for (const auto& cell : row) {
        if (cell && !cell->isEmpty) filled.push_back(cell.get());
      }
    }
    return filled;
  }
};

TEST_P(LandingSweepTest, TheShotLandsNextToWhereItTouched) {
  BuildLevel(RaggedBoard());
  WaitUntilReady();
  const float degrees = GetParam();
  const Vec2 start = Shot()->transform().position().xy();
  const float radians = degrees * 3.14159265f / 180;
  const Path path{start, {std::sin(radians), std::cos(radians)}};

  // The first ball the path touches, and where the shot is then.
  Ball* hit = nullptr;
  float hitTravel = INFINITY;
  float runnerUp = INFINITY;
  const std::vector<Ball*> before = Filled();
  for (Ball* ball : before) {
    const auto t = path.FirstContact(ball->worldPosition().xy());
    if (!t) continue;
    if (*t < hitTravel) {
      runnerUp = hitTravel;
      hitTravel = *t;
      hit = ball;
    } else {
      runnerUp = std::min(runnerUp, *t);
    }
  }
  ASSERT_TRUE(hit);
  // Only one bounce off the walls, and no grazes or near-ties the physics steps may read either
  // way.
  if (hitTravel > path.ToWall() + 2 * kWall / std::abs(path.direction.x))
    GTEST_SKIP() << "two bounces";
  if (runnerUp - hitTravel < 0.05f) GTEST_SKIP() << "two balls touched at once";
  if (path.Closest(hit->worldPosition().xy(), hitTravel + 1) > kContact - 0.08f)
    GTEST_SKIP() << "a graze";
  const Vec2 contact = path.At(hitTravel);
  Ball* expected = nullptr;
  float nearest = INFINITY;
  float second = INFINITY;
  for (const Handle<Ball>& n : hit->satelliteBalls) {
    if (!n || !n->isEmpty) continue;
    const float distance = (n->worldPosition().xy() - contact).Length();
    if (distance < nearest) {
      second = nearest;
      nearest = distance;
      expected = n.get();
    } else {
      second = std::min(second, distance);
    }
  }
  ASSERT_TRUE(expected);
  if (second - nearest < 0.02f) GTEST_SKIP() << "two cells equally near";

  ShootAt(Vec3{start.x + path.direction.x * 4 / path.direction.y, start.y + 4, 0});
  WaitForLanding();
  Ball* landed = nullptr;
  for (Ball* ball : Filled()) {
    if (std::find(before.begin(), before.end(), ball) == before.end()) landed = ball;
  }
  ASSERT_TRUE(landed) << "nothing landed";
  EXPECT_EQ(landed, expected) << "hit (" << hit->y << "," << hit->x << ") landed (" << landed->y
                              << "," << landed->x << ") expected (" << expected->y << ","
                              << expected->x << ")";
}

// Every 1.25 degrees from 57.5 left to 57.5 right: straight shots and shots off either wall.
INSTANTIATE_TEST_SUITE_P(Angles, LandingSweepTest, ::testing::Range(-57.5f, 58.0f, 1.25f),
                         [](const auto& info) {
                           std::ostringstream name;
                           name << (info.param < 0 ? "Left" : "Right")
                                << std::lround(std::abs(info.param) * 100);
                           return name.str();
                         });

// A board with one ball in the top corner: shots reach the ceiling, and the shot stays in the
// empty top-row cell nearest to where it met the ceiling.
class CeilingSweepTest : public LandingSweepTest {};

TEST_P(CeilingSweepTest, TheShotStaysInTheTopCellNearestToWhereItMetTheCeiling) {
  BuildLevel({"10000000000"});
  WaitUntilReady();
  const float radians = GetParam() * 3.14159265f / 180;
  const Vec2 start = Shot()->transform().position().xy();
  const Path path{start, {std::sin(radians), std::cos(radians)}};
  // The ceiling's lower edge is 0.3 above the top row's centres; the shot's edge meets it.
  const float metY = Cell(0, 1).worldPosition().y + 0.3f - BoardScene::kShotRadius;
  float travel = 0;
  while (path.At(travel).y < metY) travel += 0.0005f;
  if (travel > path.ToWall() + 2 * kWall / std::abs(path.direction.x))
    GTEST_SKIP() << "two bounces";
  if (const auto corner = path.FirstContact(Cell(0, 0).worldPosition().xy());
      corner && *corner < travel + 0.1f) {
    GTEST_SKIP() << "meets the corner ball";
  }
  const Vec2 met = path.At(travel);
  Ball* expected = nullptr;
  float nearest = INFINITY;
  float second = INFINITY;
  for (int column = 1; column < GameplayControl::kColumns; ++column) {
    const float distance = (Cell(0, column).worldPosition().xy() - met).Length();
    if (distance < nearest) {
      second = nearest;
      nearest = distance;
      expected = &Cell(0, column);
    } else {
      second = std::min(second, distance);
    }
  }
  if (second - nearest < 0.02f) GTEST_SKIP() << "two cells equally near";
  ShootAt(Vec3{start.x + path.direction.x * 4 / path.direction.y, start.y + 4, 0});
  WaitForLanding();
  EXPECT_FALSE(expected->isEmpty) << "expected column " << expected->x << " near x " << met.x;
}

INSTANTIATE_TEST_SUITE_P(Angles, CeilingSweepTest, ::testing::Range(-40.0f, 41.0f, 2.5f),
                         [](const auto& info) {
                           std::ostringstream name;
                           name << (info.param < 0 ? "Left" : "Right")
                                << std::lround(std::abs(info.param) * 100);
                           return name.str();
                         });
}  // namespace
