// The controllers of the play scene: the level controller, the board controller and the jars,
// wired to the scene's objects, widgets and templates.

#include <string>

#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/board/gameplay_control.h"
#include "play/effects/clear_feedback.h"
#include "play/effects/next_bullet_ball.h"
#include "play/level/item.h"
#include "play/level/jar.h"
#include "play/level/level_control.h"
#include "play/level/shop_control.h"
#include "scenes/play_scene_parts.h"
#include "scenes/play_templates.h"

namespace scenes {
namespace {
// The order matters: the sprites are pushed into the level's list in this order, so an icon's
// place here is its index there.
constexpr const char* kMissionIcons[4] = {"mission_clear_top", "mission_bird", "mission_dragon",
                                          "mission_timer"};

// Fills in the level controller's references to widgets, popups and templates. The world,
// interface and popups must be built already, because their handles are copied from the parts
// here.
void BuildLevelControl(const PlayWorldParts& world, const PlayInterfaceParts& ui,
                       const PlayPopupParts& popups) {
  SceneObject& object = SceneObject::Create("LevelControl");
  auto& level = object.AddComponent<LevelControl>();
  level.bChangeBall = world.swapRing;
  level.dropBallPrefap = play_templates::FallingBall();
  level.tNumBall = ui.shotsLabel;
  level.tScore = ui.scoreLabel;
  level.tTargetValue = ui.missionCounter;
  level.targetImage = ui.missionIcon;
  level.scoreBar = ui.scoreBar;
  for (size_t i = 0; i < 3; ++i) level.scoreStar[i] = ui.scoreStars[i];
  for (const char* icon : kMissionIcons) {
    level.listMissionSprites.push_back(Sprites::Get("art/ui/" + std::string(icon) + ".svg"));
  }
  level.getStarEffectPrefap = play_templates::FlyingStar();
  level.tMessage = ui.message;
  level.winLoseNotification = popups.resultBanner;
  level.winLosePopup = popups.resultPopup;
  level.pausePopup = popups.pausePopup;
  level.outOffBall = popups.outOfBalls;
  level.outOffBallTitle = popups.outOfBallsTitle;
  level.outOffBallGift = popups.outOfBallsGift;
  level.outOffBallCoinValue = popups.outOfBallsCoins;
  level.ExitDilog = popups.exitDialog;
  level.shopCoin = popups.coinShop;
  // The level is looked up at the moment of the press rather than captured, so a press while no
  // level controller exists does nothing.
  ui.pauseButton->GetComponent<Button>()->AddListener([] {
    if (LevelControl::instance) LevelControl::instance->Pause();
  });
}

// The booster buttons (bomb, lightning, colour in the interface's order) and the shop that fills
// them up.
void BuildBoosters(const PlayInterfaceParts& ui, const PlayPopupParts& popups) {
  // Index i means the same booster in this array, in `ui.boosters` and in `ui.boosterCounts`, so a
  // change of order must be made in the interface's art list and in the shop assignments below as
  // well.
  constexpr BallSpriteType kTypes[3] = {BallSpriteType::b_n, BallSpriteType::b_p,
                                        BallSpriteType::b_e};
  Handle<Item> items[3];
  for (size_t i = 0; i < 3; ++i) {
    auto& item = ui.boosters[i]->AddComponent<Item>();
    item.type = kTypes[i];
    item.tNumValue = ui.boosterCounts[i];
    item.render = ui.boosters[i]->GetComponent<Image>();
    item.shopPanel = popups.boosterShop;
    // The handle is tested on the press, so a button that outlives its Item does nothing instead
    // of calling into a destroyed component.
    ui.boosters[i]->GetComponent<Button>()->AddListener([handle = Handle<Item>(&item)] {
      if (handle) handle->Press();
    });
    items[i] = item;
  }
  // The booster shop must already carry its ShopControl, and the loop above must have run, since
  // the shop receives the finished items: 0 is the bomb, 1 the lightning, 2 the colour.
  auto* shop = popups.boosterShop->GetComponent<ShopControl>();
  shop->ItemBomb = items[0];
  shop->itemElectric = items[1];
  shop->ItemColor = items[2];
}

// Gives the board controller its positions, templates and scene objects. The next ball gets its
// NextBulletBall component before the board is handed that object.
void BuildGameplayControl(const PlayWorldParts& world, const PlayInterfaceParts& ui) {
  world.nextBall->AddComponent<NextBulletBall>();
  SceneObject& object = SceneObject::Create("GameplayControl");
  auto& board = object.AddComponent<GameplayControl>();
  board.minBoardPos = world.minBoardPos;
  board.minJarPos = world.minJarPos;
  board.jarGroup = world.jarGroup;
  board.ballPrefap = play_templates::BoardBall();
  board.endlessDragonPrefap = play_templates::EndlessDragon();
  board.lastPosEndlessMode = world.lossLine;
  // The same ring object goes to the level controller as `bChangeBall`, so both controllers act on
  // one object. The press itself arrives through the separate interface button wired below.
  board.changeBallButton = world.swapRing;
  board.bulletBallPrefap = play_templates::ShotBall();
  board.moveBulletBallEffectPrefap = play_templates::SwapEffect();
  board.powerBar = ui.powerBar;
  board.bulletBall = world.shooter;
  board.nextBulletBall = world.nextBall;
  board.directDotPrefap = play_templates::AimDot();
  board.Board = world.board;
  ui.swapButton->GetComponent<Button>()->AddListener([] {
    if (GameplayControl::instance) GameplayControl::instance->ChangeBallClick();
  });
}

// Connects the clear effects to the combo label, which the interface builds inactive, and to the
// play camera as the view to shake.
void BuildClearFeedback(const PlayWorldParts& world, const PlayInterfaceParts& ui) {
  SceneObject& object = SceneObject::Create("ClearFeedback");
  auto& feedback = object.AddComponent<ClearFeedback>();
  feedback.groupBurstPrefap = play_templates::GroupBurst();
  feedback.comboLabel = ui.comboCallOut;
  feedback.shakenView = world.camera;
}

void BuildJars(const PlayWorldParts& world) {
  // One template serves all the jars.
  const Template number = play_templates::ScoreNumber();
  for (int i = 0; i < play_layout::kJarCount; ++i) {
    SceneObject& jarObject = *world.jars[i];
    auto& jar = jarObject.AddComponent<Jar>();
    // Ball kinds start at value 1 here: jar 0 takes 1 and jar 4, the last of five, takes 5. No jar
    // gets value 0.
    jar.type = static_cast<BallSpriteType>(i + 1);
    jar.scoreEffectNumberPrefap = number;
    // The glow is found by the child's name, so renaming that child leaves `effect` unset without
    // any error.
    if (Transform* glow = jarObject.transform().Find("Glow")) jar.effect = glow->object();
  }
}
}  // namespace

// Runs last in building the scene's parts, as it needs the three finished sets of handles. The
// pause, swap and booster widgets must already have their Button components, because the listeners
// are added to them here.
void BuildPlayControllers(const PlayWorldParts& world, const PlayInterfaceParts& ui,
                          const PlayPopupParts& popups) {
  BuildLevelControl(world, ui, popups);
  BuildBoosters(ui, popups);
  BuildGameplayControl(world, ui);
  BuildJars(world);
  BuildClearFeedback(world, ui);
}

}  // namespace scenes
