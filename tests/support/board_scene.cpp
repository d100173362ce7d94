/*
 * Drives a small play scene for board tests: BoardScene builds it, and the helpers here feed
 * pointer input, step frames and read the controllers' state. The calls build on one another:
 * BuildLevel comes first, then WaitUntilReady before a shot and WaitForLanding after it. The
 * accessors go through the GameplayControl and LevelControl instances, so they need a built level.
 */
#include "support/board_scene.h"

#include "audio/sound_manager.h"
#include "game_data/ball_sprite_define.h"
#include "game_data/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/effects/bullet_ball_change_effect.h"
#include "play/effects/direct_dot.h"
#include "play/effects/drop_ball_effect.h"
#include "play/effects/fan_ball_effect.h"
#include "play/effects/next_bullet_ball.h"
#include "play/level/level_control.h"

void BoardTest::SetUp() {
  EngineTest::SetUp();
  GameManager::Reset();
}

void BoardTest::BuildLevel(const std::vector<std::string>& rows, int mission, int shots) {
  scene_.Build(rows, mission, shots);
  board = scene_.board;
  shooter = scene_.shooter;
  nextBall = scene_.nextBall;
}

void BoardTest::TearDown() {
  GameManager::Reset();
  EngineTest::TearDown();
}

// The state is tested before each step, so a scene that is already ready costs no frame. FAIL
// returns from this helper alone; the calling test runs on unless it checks for the failure.
void BoardTest::WaitUntilReady(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    const BulletBall* shot = Shot();
    if (shot && shot->object().activeInHierarchy() && shot->rig2D->velocity().Length() == 0 &&
        !gc().isMovingBoard && gc().moveBoardTimer == 0 && gc().clearAllMatchedTimer == 0 &&
        !gc().isCheckingDrop && !gc().WinLoseCheckPending()) {
      return;
    }
    Step();
  }
  FAIL() << "the shot ball never got ready";
}

GameplayControl& BoardTest::gc() const {
  return *GameplayControl::instance;
}
LevelControl& BoardTest::lc() const {
  return *LevelControl::instance;
}
Ball& BoardTest::Cell(int row, int column) const {
  return *gc().CellAt(row, column);
}
BallSpriteType BoardTest::Kind(int row, int column) const {
  return Cell(row, column).type();
}
BulletBall* BoardTest::Shot() const {
  return gc().currentBulletBall.get();
}

void BoardTest::SetRow(int row, const std::string& kinds) {
  for (int column = 0; column < static_cast<int>(kinds.size()); ++column) {
    Ball* cell = gc().CellAt(row, column);
    if (!cell) continue;
    const auto kind = BallSpriteDefine::ConvertDataCharToType(
        static_cast<char16_t>(kinds[static_cast<size_t>(column)]));
    // Read before the kind changes: only a cell going from empty to filled joins listEnabledBalls,
    // so giving a ball another kind does not list it twice.
    const bool wasEmpty = cell->isEmpty;
    cell->type(kind);
    if (wasEmpty && kind != BallSpriteType::b_0) gc().listEnabledBalls.emplace_back(*cell);
  }
}

namespace {
Vec2 ToScreen(Vec3 world) {
  return Camera::main()->WorldToScreenPoint(world);
}
}  // namespace

void BoardTest::PressAt(Vec3 world) {
  Input::FeedPointerDown(ToScreen(world));
}
void BoardTest::MoveTo(Vec3 world) {
  Input::FeedPointerMove(ToScreen(world));
}
void BoardTest::ReleaseAt(Vec3 world) {
  Input::FeedPointerUp(ToScreen(world));
}

void BoardTest::ShootAt(Vec3 world) {
  PressAt(world);
  Step();
  ReleaseAt(world);
  Step();
}

void BoardTest::ShootToward(Vec3 target) {
  const Vec3 from = Shot()->transform().position();
  // The part of the way at which the line crosses y = 0. From (0, -4) to a target at (1, 4) it is
  // 4 / 8 = 0.5, so the pointer goes to (0.5, 0). The target must not lie at the shot's own
  // height, which would divide by zero.
  const float share = (0 - from.y) / (target.y - from.y);
  ShootAt(from + (target - from) * share);
}

void BoardTest::WaitForLanding(int maxFrames) {
  // The handle is tied to the ball in flight, so a new ball put in the shooter meanwhile does not
  // prolong the wait. It turns empty once that object is gone.
  Handle<SceneObject> flying =
      Shot() ? Handle<SceneObject>(Shot()->object()) : Handle<SceneObject>();
  for (int i = 0; i < maxFrames && flying; ++i) Step();
  EXPECT_FALSE(flying) << "the shot is still flying";
}

int BoardTest::Sounds(AudioClipType clip) const {
  const std::string line = "no clip for " + std::string(AudioClipTypeName(clip));
  // Whole lines are compared, so a clip whose name merely begins with this one is not counted.
  int count = 0;
  for (const auto& logged : logLines) count += logged == line;
  return count;
}

int BoardTest::Made(const std::string& templateName) const {
  return scene_.Made(templateName);
}

Vec3 BoardTest::CellWorld(int row, int column) const {
  return Cell(row, column).worldPosition();
}
