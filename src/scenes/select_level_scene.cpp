// The level selection in its map layout: the world map with a button for every level of the
// level file along a winding path, the avatar, the light ring, the coin counter, the back button
// and the level popup.

#include <string>

#include "game_data/game_manager.h"
#include "platform/base/screen.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_kit.h"
#include "scenes/coin_shop_panel.h"
#include "scenes/dialogs.h"
#include "scenes/free_coins_panel.h"
#include "scenes/play_art.h"
#include "scenes/screen_parts.h"
#include "scenes/screen_scenes.h"
#include "scenes/world_map_layout.h"
#include "screens/avatar_walk.h"
#include "screens/level_btn.h"
#include "screens/map_culling.h"
#include "screens/map_generator.h"
#include "screens/select_level_controler.h"
#include "screens/stepped_turn.h"
#include "screens/world_camera_behaviour.h"
#include "services/ads/ad_wrappers.h"

namespace scenes {
using namespace widget_kit;
namespace {
using namespace world_map_layout;

const Sprite* MapArt(const std::string& name, float worldWidth) {
  return ArtOfWidth("art/map/" + name + ".svg", worldWidth);
}

WorldCameraBehaviour& BuildMapCamera() {
  Camera& camera = BuildScreenCamera(kCameraHalfHeight);
  auto& view = camera.object().AddComponent<WorldCameraBehaviour>();
  // The centre is one half height above y = 0, so the view's lower edge starts on the bottom of
  // the map, where the first piece begins.
  view.targetPosition = {0, kCameraHalfHeight, -10};
  view.transform().position(view.targetPosition);
  // Relayout uses the same formula; keep the two alike, or the drag speed changes after the first
  // resize.
  view.uiworldRatio = kCameraHalfHeight / static_cast<float>(Screen::height());
  return view;
}

// Stones fill the gap after each level. The loop stops before the highest level, which has no next
// one, so a highest level of 1 gives no stones.
void BuildStones(SceneObject& route, int highestLevel, MapCulling& culling) {
  const Sprite* stone = MapArt("stone", kStoneWidth);
  for (int level = 1; level < highestLevel; ++level) {
    for (int i = 1; i <= kStonesBetweenLevels; ++i) {
      // Steps count from 0 at level 1. With 3 stones to a gap, those after level 2 would stand at
      // steps 1.25, 1.5 and 1.75; dividing by one more than the count keeps the last stone off the
      // next button.
      const float step = static_cast<float>(level - 1) +
                         static_cast<float>(i) / static_cast<float>(kStonesBetweenLevels + 1);
      culling.Add(CreatePicture("Stone", &route, PathPoint(step), stone, order::kStone));
    }
  }
}

void BuildLevelButton(SceneObject& route, int level, MapCulling& culling) {
  SceneObject& object =
      CreatePicture("level_" + std::to_string(level), &route, LevelPosition(level),
                    MapArt("level_locked", kButtonWidth), order::kButton);
  object.tag("SelectLevelBtn");
  // Only the button is registered; its digits and stars are children of it and are not added one
  // by one.
  culling.Add(object);
  // The button is a world picture and not a canvas widget, so a collider gives it an area to hit.
  object.AddComponent<CircleCollider>().radius(kButtonRadius);
  auto& button = object.AddComponent<LevelBtn>();
  button.level = level;
  SceneObject& number = SceneObject::Create("Number", &object);
  number.transform().localPosition({0, kDigitUp, 0});
  button.number = number;
  // ArtOfWidth sizes a picture by its width, so the wanted height is converted by the digit's 64
  // to 96 shape: a height of 0.6 gives a width of 0.4.
  const Sprite* digit = ArtOfWidth("art/digits/0.svg", kDigitHeight * 64 / 96);
  // Room for level numbers of up to four digits. All four start as zeros, set out to the right
  // from the origin of `number`.
  for (int i = 0; i < 4; ++i) {
    button.numbers.push_back(CreatePicture("Digit" + std::to_string(i), &number,
                                           {LevelBtn::kDigitPitch * static_cast<float>(i), 0, 0},
                                           digit, order::kDigit));
  }
  SceneObject& stars = SceneObject::Create("StarGroup", &object);
  button.starGroup = stars;
  const Sprite* star = ArtOfWidth("art/ui/star_on.svg", kStarWidth);
  for (size_t i = 0; i < 3; ++i) {
    SceneObject& slot =
        CreatePicture("StarSlot", &stars, kStarSlots[i],
                      ArtOfWidth("art/ui/star_off.svg", kStarWidth), order::kStarSlot);
    // `stars` holds the lit pictures only; the slot behind each is not handed over and stays as
    // the empty star.
    button.stars[i] = CreatePicture("Star", &slot, {}, star, order::kStar);
  }
}

// Stones and pieces follow the highest level, while buttons follow the entries of the table, so a
// level number missing from the table leaves its place on the path without a button.
SceneObject& BuildMap(WorldCameraBehaviour& view, int highestLevel) {
  SceneObject& map = SceneObject::Create("WorldMap");
  auto& generator = map.AddComponent<MapGenerator>();
  // This width is in pixels; the pieces below divide the same constant by kPixelsPerUnit to get
  // world units.
  generator.BASE_WIDTH = kBaseWidth;
  generator.cam = view;
  auto& culling = map.AddComponent<MapCulling>();
  SceneObject& route = SceneObject::Create("Route", &map);  // first: the pieces come last
  BuildStones(route, highestLevel, culling);
  for (const auto& [level, data] : GameManager::dataDic) BuildLevelButton(route, level, culling);
  // Pieces stack upwards from y = 0. Each is centred half a piece above its lower edge, so piece 0
  // stands at 0.5 and piece 2 at 2.5 piece heights. The art starts over after kPieceKinds pieces.
  for (int i = 0; i < PieceCount(highestLevel); ++i) {
    culling.Add(CreatePicture(
        "Piece" + std::to_string(i), &map, {0, kPieceHeight * (static_cast<float>(i) + 0.5f), 0},
        MapArt(kPieceArt[i % kPieceKinds], kBaseWidth / kPixelsPerUnit), order::kPiece));
  }
  return map;
}

// The sprites have the same widths as those the buttons were built with, so exchanging one changes
// the picture and not its size.
void GiveSprites(SelectLevelControler& map) {
  for (size_t d = 0; d < map.sprNumber.size(); ++d) {
    map.sprNumber[d] =
        ArtOfWidth("art/digits/" + std::to_string(d) + ".svg", kDigitHeight * 64 / 96);
  }
  // The place in the list tells the state: open is 0, newest 1, locked 2.
  map.sprBtn = {MapArt("level_open", kButtonWidth), MapArt("level_newest", kButtonWidth),
                MapArt("level_locked", kButtonWidth)};
  map.star = ArtOfWidth("art/ui/star_on.svg", kStarWidth);
  map.star0 = ArtOfWidth("art/ui/star_off.svg", kStarWidth);
}

// The avatar and the light ring stand on the map, so they scale and move with it. The ring's
// twelve rays look the same every 30 degrees; it turns slowly (each degree it turns redraws it).
void BuildMarkers(SceneObject& route, SelectLevelControler& map) {
  SceneObject& avatar = CreatePicture("Avatar", &route, LevelPosition(1) + Vec2{0, 1},
                                      MapArt("avatar", kAvatarWidth), order::kAvatar);
  avatar.AddComponent<AvatarWalk>();
  // Both markers are made inactive at level 1 and reach the controller as handles, so neither
  // shows until something activates it.
  avatar.SetActive(false);
  map.avata = avatar;
  SceneObject& ring = CreatePicture("LightRing", &route, LevelPosition(1),
                                    MapArt("light_ring", kLightRingWidth), order::kLightRing);
  ring.AddComponent<SteppedTurn>().symmetry = kLightRingSymmetry;
  ring.SetActive(false);
  map.lightRing = ring;
}

// Anchors are fractions of the parent: {0, 1} is its top left corner and {1, 1} its top right,
// with offsets running inwards, so the bar keeps to the corners in any window shape. The listeners
// hold a plain reference to the controller, which therefore has to outlive the buttons.
void BuildTopBar(SceneObject& canvas, SelectLevelControler& map) {
  BuildRoundButton("BBack", canvas, {0, 1}, {110, -110}, "button_back",
                   [&map] { map.bBackClick(); });
  SceneObject& pill = CreateWidget("CoinPill", canvas, {1, 1}, {-230, -110}, {360, 120});
  pill.AddComponent<Image>().sprite(UiArt("coin_pill"));
  AddImage(CreateWidget("Coin", pill, {0, 0.5f}, {50, 0}, {96, 96}), UiArt("coin"));
  map.tCoin = AddLabel(CreateWidget("TCoin", pill, {0.5f, 0.5f}, {0, 0}, {170, 90}), 54, "0");
  // No size is passed to the builder, so the rect is set afterwards to 96, which fits inside the
  // pill's height of 120.
  BuildRoundButton("BMoreCoin", pill, {1, 0.5f}, {-40, 0}, "button_plus",
                   [&map] { map.GetMoreCoin(); })
      .GetComponent<UiRect>()
      ->sizeDelta({96, 96});
  BuildRoundButton("BFreeCoins", canvas, {1, 1}, {-110, -250}, "button_video",
                   [&map] { map.GetMoreFreeCoin(); });
}

// The table is ordered by level number, so its last key is the highest. An empty table counts as
// 1.
int HighestLevel() {
  return GameManager::dataDic.empty() ? 1 : GameManager::dataDic.rbegin()->first;
}

// A new window shape: the map is scaled again, the drag speed follows the new pixel size and
// the view goes back inside the map (the markers are part of the map and follow it).
void Relayout(const Handle<MapGenerator>& map, const Handle<WorldCameraBehaviour>& view) {
  // The resize guard keeps handles and not references, so a call after the map or the camera is
  // gone does nothing.
  if (!map || !view) return;
  // Fit comes before the clamp, since the view has to be held inside the map at its new scale.
  map->Fit();
  view->uiworldRatio = kCameraHalfHeight / static_cast<float>(Screen::height());
  view->targetPosition =
      view->boundary.ClampCameraPosition(view->targetPosition, kCameraHalfHeight);
}
}  // namespace

// The run state comes first, because the map's length and its buttons are taken from the level
// table. The controller is made after the map and before the markers, the top bar and the panels,
// which all store something in it or call it. The panels follow the top bar among the canvas's
// children.
void BuildSelectLevelScene() {
  EnsureRunState();
  WorldCameraBehaviour& view = BuildMapCamera();
  SceneObject& map = BuildMap(view, HighestLevel());
  auto& controler =
      SceneObject::Create("SelectLevelControler").AddComponent<SelectLevelControler>();
  GiveSprites(controler);
  // Child 0 is the Route, which BuildMap creates ahead of the pieces. Any child put before it
  // would become the parent of the avatar and the ring instead.
  BuildMarkers(map.transform().GetChild(0)->object(), controler);
  SceneObject& canvas = BuildCanvas();
  BuildTopBar(canvas, controler);
  controler.selectLevelPopup = BuildLevelPopup(canvas);
  controler.moreFreeCoin = BuildFreeCoinsPanel(canvas);
  controler.moreCoin = BuildCoinShopPanel(canvas);
  BuildFader();
  ad_wrappers::AddPersistent();
  ad_wrappers::AddBanner();
  ad_wrappers::AddRewardedVideo();  // the panels' free-coins video
  BuildScreenGuards([generator = Handle<MapGenerator>(map.GetComponent<MapGenerator>()),
                     camera = Handle<WorldCameraBehaviour>(view)] { Relayout(generator, camera); });
}
}  // namespace scenes
