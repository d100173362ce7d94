/*
 * Assembles a playable scene in code. Build publishes a one-level table, creates the camera,
 * catalogue, sound manager, walls and controllers in one batch, and then runs the start steps, in
 * which the level controller sets up the level and builds the board. Templates wrapped by Counted
 * tally their copies in `made` under their name, and Made reports the tally. They hold a pointer
 * to the scene, so the BoardScene must stay alive and in place as long as copies can be made.
 */
#include "support/board_scene_builder.h"

#include <algorithm>
#include <string>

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
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/effects/bullet_ball_change_effect.h"
#include "play/effects/direct_dot.h"
#include "play/effects/drop_ball_effect.h"
#include "play/effects/fan_ball_effect.h"
#include "play/effects/next_bullet_ball.h"
#include "play/level/level_control.h"

namespace {
constexpr float kWallThickness = 1.0f;

template <class T>
T& AddTrigger(SceneObject& object) {
  auto& collider = object.AddComponent<T>();
  collider.isTrigger(true);
  return collider;
}

// Turns each byte into one UTF-16 unit, which suits level rows as long as they are plain ASCII.
std::u16string Wide(const std::string& row) {
  return {row.begin(), row.end()};
}
}  // namespace

Template BoardScene::Counted(const std::string& name, Template::Builder build) {
  // Captures `this` for the tally, and name and build by value because the template outlives this
  // call. An empty build is allowed and leaves a bare named object, enough for effects that a test
  // just counts.
  return Template(name, [this, name, build](SceneObject& root) {
    ++made[name];
    root.name(name);
    if (build) build(root);
  });
}

void BoardScene::BuildCatalogue() {
  std::vector<BallSprite> list;
  // Relies on the kind values running from 0 to kTypeCount - 1 without gaps. A kind named b_1 gets
  // art/balls/b_1.svg.
  for (int kind = 0; kind < BallSpriteDefine::kTypeCount; ++kind) {
    const auto type = ball_kind::FromValue(kind);
    list.push_back({type, Sprites::Get("art/balls/" +
                                       std::string(BallSpriteDefine::TypeName(type)) + ".svg")});
  }
  SceneObject::Create("BallSpriteDefine").AddComponent<BallSpriteDefine>(std::move(list));
}

void BoardScene::BuildSoundManager() {
  // No clips: every sound asked for is logged by name, which is how the tests hear it.
  SceneObject& object = SceneObject::Create("SoundManager");
  auto& manager = object.AddComponent<SoundManager>();
  manager.AS_SOUND = object.AddComponent<AudioSource>();
  manager.AS_SOUND_VOLUME = object.AddComponent<AudioSource>();
}

void BoardScene::BuildWalls() {
  // The inner face lies kShotRadius, 0.2, beyond kWallLine, so a shot's circle touches the wall
  // just as its centre reaches the line. Half the thickness, 0.5, is added because the box is
  // centred on its object.
  const float centre = GameplayControl::kWallLine + kShotRadius + kWallThickness / 2;
  for (float side : {-1.0f, 1.0f}) {
    SceneObject& wall = SceneObject::Create(side < 0 ? "WallLeft" : "WallRight");
    wall.tag("Wall");
    wall.transform().position({side * centre, 0, 0});
    AddTrigger<BoxCollider>(wall).size({kWallThickness, 40});
  }
}

Template BoardScene::BallTemplate() {
  Template burst = Counted("burst", nullptr);
  Template number = Counted("number", nullptr);
  Template explosion = Counted("explosion", nullptr);
  Template lightning = Counted("lightning", nullptr);
  Template uncover = Counted("uncover", nullptr);
  Template dragon = Counted("dragon", nullptr);
  Template star = Counted("star", nullptr);
  Template targetStar = Counted("targetStar", nullptr);
  Template targetDragon = Counted("targetDragon", nullptr);
  Template targetBird = Counted("targetBird", nullptr);
  Template falling = Counted("falling", [](SceneObject& root) {
    root.tag("DropBall");
    root.AddComponent<SpriteRenderer>();
    root.AddComponent<Rigidbody>().bodyType(Rigidbody::BodyType::kDynamic);
    AddTrigger<CircleCollider>(root).radius(Ball::ballRadius);
    root.AddComponent<DropBallEffect>();
  });
  // Copies the effect templates by value, as the locals are gone by the time a cell is built. This
  // template is not wrapped by Counted, so Made("ball") gives 0.
  return Template("ball", [=](SceneObject& root) {
    root.tag("Ball");
    root.AddComponent<SpriteRenderer>();
    AddTrigger<CircleCollider>(root).radius(Ball::ballRadius);
    SceneObject& picture = SceneObject::Create("sprite", &root);
    picture.AddComponent<SpriteRenderer>();
    auto& ball = root.AddComponent<Ball>();
    ball.sprite = picture;
    ball.bombPrefap = explosion;
    ball.electricPrefap = lightning;
    ball.iceClearEffectPrefap = uncover;
    ball.scoreEffectNumberPrefap = number;
    ball.dragonPrefap = dragon;
    ball.fourStarPrefaps = star;
    ball.ballClearEffect = burst;
    ball.ballDropEffectPrefap = falling;
    ball.targetFourStarPrefap = targetStar;
    ball.targetDragonPrefap = targetDragon;
    ball.targetEggBallPrefap = targetBird;
  });
}

Template BoardScene::ShotTemplate() {
  Template fan = Counted("fanSpiral", [](SceneObject& root) {
    root.AddComponent<SpriteRenderer>();
    root.AddComponent<FanBallEffect>();
  });
  Template glow = Counted("powerGlow", nullptr);
  // Named apart from the cells' explosion, lightning and uncover, so Made can tell whether a ball
  // or the shot set off the effect.
  Template explosion = Counted("shotExplosion", nullptr);
  Template lightning = Counted("shotLightning", nullptr);
  Template uncover = Counted("shotUncover", nullptr);
  return Counted("shot", [=](SceneObject& root) {
    root.AddComponent<SpriteRenderer>();
    auto& body = root.AddComponent<Rigidbody>();
    body.bodyType(Rigidbody::BodyType::kDynamic);
    // Without gravity a shot keeps the straight path the tests aim along.
    body.gravityScale(0);
    AddTrigger<CircleCollider>(root).radius(kShotRadius);
    auto& shot = root.AddComponent<BulletBall>();
    shot.fanBallEffect = fan;
    shot.powerBallEffect = glow;
    shot.bombPrefap = explosion;
    shot.electricPrefaps = lightning;
    shot.iceClearEffectPrefap = uncover;
  });
}

void BoardScene::BuildControllers() {
  SceneObject& level = SceneObject::Create("LevelControl");
  level.AddComponent<LevelControl>();

  SceneObject& boardObject = SceneObject::Create("Board");
  boardObject.AddComponent<SpriteRenderer>();
  boardObject.AddComponent<Rigidbody>().bodyType(Rigidbody::BodyType::kKinematic);
  board = boardObject;
  SceneObject& ceiling = SceneObject::Create("Ceiling", &boardObject);
  ceiling.tag("Board");
  // A height of 1 centred at 0.5 spans local y 0 to 1, so the lower edge lies at the board's
  // origin and moves with the board.
  ceiling.transform().localPosition({0, 0.5f, 0});
  AddTrigger<BoxCollider>(ceiling).size({6, 1});

  SceneObject& shooterObject = SceneObject::Create("BulletBall");
  shooterObject.transform().position({0, kShooterY, 0});
  shooter = shooterObject;
  SceneObject& next = SceneObject::Create("NextBulletBall");
  next.transform().position({-1.2f, kShooterY - 0.3f, 0});
  next.AddComponent<SpriteRenderer>();
  next.AddComponent<NextBulletBall>();
  nextBall = next;
  SceneObject& minBoard = SceneObject::Create("MinBoardPos");
  minBoard.transform().position({0, kMinBoardY, 0});
  SceneObject& minJar = SceneObject::Create("MinJarPos");
  minJar.transform().position({0, -4.8f, 0});
  SceneObject& jars = SceneObject::Create("JarGroup");

  // The bar and its holder are interface widgets, laid out by their rectangles.
  SceneObject& barHolder = SceneObject::Create("PowerBarHolder");
  barHolder.AddComponent<UiRect>();
  barHolder.SetActive(false);
  auto& bar = SceneObject::Create("PowerBar", &barHolder).AddComponent<Image>();

  SceneObject& control = SceneObject::Create("GameplayControl");
  // The references are filled in after the component is added; this works because Build runs the
  // start steps once everything is wired. Code that needs these fields has to wait for the start
  // step.
  auto& gameplay = control.AddComponent<GameplayControl>();
  gameplay.Board = boardObject;
  gameplay.bulletBall = shooterObject;
  gameplay.nextBulletBall = next;
  gameplay.minBoardPos = minBoard;
  gameplay.minJarPos = minJar;
  gameplay.jarGroup = jars;
  gameplay.powerBar = bar;
  gameplay.ballPrefap = BallTemplate();
  gameplay.bulletBallPrefap = ShotTemplate();
  gameplay.moveBulletBallEffectPrefap = Counted("slide", [](SceneObject& root) {
    root.AddComponent<SpriteRenderer>();
    root.AddComponent<BulletBallChangeEffect>();
  });
  gameplay.directDotPrefap = Counted("dot", [](SceneObject& root) {
    root.AddComponent<SpriteRenderer>();
    root.AddComponent<DirectDot>();
  });
}

void BoardScene::Build(const std::vector<std::string>& rows, int mission, int shots) {
  // The level table must be in place before the start steps read it.
  PublishLevel(rows, mission, shots);
  World& world = World::current();
  world.BeginBatch();
  // The tests turn world points into pointer positions through Camera::main(), so the scene needs
  // a camera.
  SceneObject& camera = SceneObject::Create("Main Camera");
  camera.AddComponent<Camera>();
  BuildCatalogue();
  BuildSoundManager();
  BuildWalls();
  BuildControllers();
  world.EndBatch();
  // The level controller sets the level up and builds the board in its start step; run the
  // start steps now, so a test sees the built board before its first frame.
  world.RunStarts();
}

// The level the scene plays: the current level of the level table, with these rows, mission and
// shots (in the game mode the test chose).
void BoardScene::PublishLevel(const std::vector<std::string>& rows, int mission, int shots) {
  LevelDataModule level;
  // Filed under the current level's id, so a lookup of the current level finds it.
  level.levelId = GameManager::curretnLevel;
  level.missionId = mission;
  level.maxScore = kMaxScore;
  level.numBubble = shots;
  level.timer = kTimerSeconds;
  for (const auto& row : rows) {
    level.listLines.push_back(Wide(row));
    // Each 'i' in the rows adds one: the rows "0i1" and "ii0" add 1 and 2, 3 in all.
    level.numAnimal += static_cast<int32_t>(std::count(row.begin(), row.end(), 'i'));
  }
  // Replaces the whole table, so this is the one level in it.
  GameManager::dataDic = {{level.levelId, level}};
}

int BoardScene::Made(const std::string& templateName) const {
  // A name with no copies yet is not in the map and counts as 0. Build does not clear the counts,
  // so a second Build on the same scene adds to them.
  const auto found = made.find(templateName);
  return found == made.end() ? 0 : found->second;
}
