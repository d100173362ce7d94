// The world half of the play scene: camera, background, board, shooter markers, jars and the
// endless loss line.

#include <string>

#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "play/effects/top_row_echo.h"
#include "scenes/jar_ball_picture.h"
#include "scenes/play_art.h"
#include "scenes/play_scene_parts.h"

namespace scenes {
namespace {
using namespace play_layout;

constexpr int kBackgroundCount = 3;
constexpr float kBackgroundShakeMargin = 1.04f;
constexpr float kBackgroundDesignHeight = 2 * kDesignHalfHeight;  // 1080 x 1920 over 5.85 wide
// The board's panel hangs from a little above row 0; its rail is the ceiling's picture.
constexpr float kPanelTopAboveBoard = 0.2f;
constexpr float kRailAboveBoard = 0.16f;

BoxCollider& AddTriggerBox(SceneObject& object, Vec2 size, Vec2 offset = {}) {
  auto& box = object.AddComponent<BoxCollider>();
  box.isTrigger(true);
  box.size(size);
  box.offset(offset);
  return box;
}

SceneObject& CreateMarker(const std::string& name, Vec3 position) {
  SceneObject& marker = SceneObject::Create(name);
  marker.transform().position(position);
  return marker;
}

SceneObject& BuildCamera(const PlayPositions& at) {
  SceneObject& object = SceneObject::Create("Main Camera");
  object.tag("MainCamera");
  // The board controller sizes the camera the same way when it wakes.
  object.AddComponent<Camera>().orthographicSize(at.halfHeight);
  return object;
}

// Scales the background to cover the whole view, a little larger than the view, so a shake of
// the view never shows its edge.
void CoverView(SceneObject& background, const PlayPositions& at) {
  const float cover = 2 * at.halfHeight / kBackgroundDesignHeight;
  const float scale = (cover > 1 ? cover : 1) * kBackgroundShakeMargin;
  background.transform().localScale({scale, scale, 1});
}

// One of the three backgrounds.
SceneObject& BuildBackground(const PlayPositions& at) {
  const int index = Random::Range(0, kBackgroundCount) + 1;
  SceneObject& object = SceneObject::Create("Background");
  AddPicture(
      object,
      ArtOfWidth("art/backgrounds/bg_" + std::to_string(index) + ".svg", 2 * kVisibleHalfWidth),
      order::kBackground);
  CoverView(object, at);
  return object;
}

void MoveTo(const Handle<SceneObject>& marker, Vec3 position) {
  if (marker) marker->transform().position(position);
}

// The board's translucent panel stands still where the board rests at its lowest, its top a
// little above the board's origin there and its sides running on up under the rail, so a move of
// the board redraws the balls and the rail, not every pixel under the panel. (Hidden in endless
// mode by the board controller.)
void AddBoardPanel(SceneObject& minBoardPos) {
  const Sprite* panel = ArtOfWidth("art/board/board.svg", 2 * kVisibleHalfWidth);
  const float panelHeight = panel->worldSize().y;
  AddPicture(minBoardPos,
             ArtOfWidth("art/board/board.svg", 2 * kVisibleHalfWidth,
                        {0.5f, 1 - kPanelTopAboveBoard / panelHeight}),
             order::kBoardPanel);
}

SceneObject& BuildBoard(const PlayPositions& at) {
  SceneObject& board = SceneObject::Create("Board");
  CreatePicture("CeilingRail", &board, {0, kRailAboveBoard, 0},
                ArtOfWidth("art/board/ceiling.svg", 2 * kVisibleHalfWidth), order::kCeilingRail);
  // Every cell's collider joins this one moving body; the ceiling above row 0 too.
  board.AddComponent<Rigidbody>().bodyType(Rigidbody::BodyType::kKinematic);
  SceneObject& ceiling = SceneObject::Create("Ceiling", &board);
  ceiling.tag("Board");
  ceiling.transform().localPosition({kCeilingCentre.x, kCeilingCentre.y, 0});
  AddTriggerBox(ceiling, kCeilingSize);
  board.transform().position({0, at.minBoardY, 0});
  return board;
}

// Side walls: the shot's centre meets them at the wall line.
void BuildWalls() {
  const float centre = kWallLine + kShotRadius + kWallThickness / 2;
  for (const float side : {-1.0f, 1.0f}) {
    SceneObject& wall = SceneObject::Create(side < 0 ? "WallLeft" : "WallRight");
    wall.tag("Wall");
    wall.transform().position({side * centre, 0, 0});
    AddTriggerBox(wall, {kWallThickness, kWallHeight});
  }
}

// Solid walls at the screen's edges that only falling balls meet (everything else is a trigger).
void BuildCatchWalls() {
  const float centre = kCatchWallInnerX + kWallThickness / 2;
  for (const float side : {-1.0f, 1.0f}) {
    SceneObject& wall = SceneObject::Create(side < 0 ? "CatchWallLeft" : "CatchWallRight");
    wall.transform().position({side * centre, 0, 0});
    wall.AddComponent<BoxCollider>().size({kWallThickness, kWallHeight});
  }
}

// A jar: its origin under the picture (see kJarOriginBelowCentre), its picture, the plate with
// its colour ball, the highlight and the trigger at its mouth.
SceneObject& BuildJar(SceneObject& group, int index) {
  const float x = kJarPitch * static_cast<float>(index - kJarCount / 2);
  const std::string colour = "b_" + std::to_string(index + 1);
  const Vec3 centre{0, kJarOriginBelowCentre, 0};
  SceneObject& jar = SceneObject::Create("Jar_" + colour, &group);
  jar.transform().localPosition({x, -kJarOriginBelowCentre, 0});
  CreatePicture("Picture", &jar, centre, ArtOfWidth("art/jars/jar.svg", kJarWidth), order::kJar);
  SceneObject& label =
      CreatePicture("Label", &jar, centre + Vec3{kJarLabelOffset.x, kJarLabelOffset.y, 0},
                    BallArt(colour), order::kJarBall);
  label.transform().localScale({kJarLabelBallScale, kJarLabelBallScale, 1});
  label.AddComponent<JarBallPicture>().type = static_cast<BallSpriteType>(index + 1);
  SceneObject& glow = CreatePicture(
      "Glow", &jar, centre, ArtOfWidth("art/jars/jar_glow.svg", kJarWidth), order::kJarGlow);
  glow.SetActive(false);
  AddTriggerBox(jar, kJarTriggerSize, kJarTriggerOffset + Vec2{0, kJarOriginBelowCentre});
  return jar;
}

// The stars of the top row, echoed along the band's lower edge while row 0 is under the band.
void PlaceTopRowEcho(SceneObject& echo, const PlayPositions& at) {
  echo.transform().position({0, at.topBandBottomY + kEchoMarkerAboveBand, 0});
  echo.GetComponent<TopRowEcho>()->hiddenAboveY = at.topBandBottomY - kRowZeroHiddenBelowBand;
}

SceneObject& BuildTopRowEcho(const PlayPositions& at) {
  SceneObject& echo = SceneObject::Create("TopRowEcho");
  auto& component = echo.AddComponent<TopRowEcho>();
  PlaceTopRowEcho(echo, at);
  const Sprite* star = ArtOfWidth("art/ui/star_marker.svg", kEchoMarkerWidth);
  for (int column = 0; column < kTopRowCells; ++column) {
    const float x = kCellPitch * static_cast<float>(column) - kRowZeroLeftX;
    SceneObject& marker =
        CreatePicture("Star" + std::to_string(column), &echo, {x, 0, 0}, star, order::kTopRowEcho);
    marker.SetActive(false);
    component.markers.emplace_back(marker);
  }
  return echo;
}

SceneObject& BuildLossLine(const PlayPositions& at) {
  SceneObject& line =
      CreatePicture("LastPosEndlessMode", nullptr, {0, at.lossLineY, 0},
                    ArtOfWidth("art/board/loss_line.svg", 2 * kVisibleHalfWidth), order::kLossLine);
  line.SetActive(false);  // shown in endless mode only
  return line;
}
}  // namespace

PlayWorldParts BuildPlayWorld(const PlayPositions& at) {
  PlayWorldParts parts;
  parts.camera = BuildCamera(at);
  parts.background = BuildBackground(at);
  parts.board = BuildBoard(at);
  BuildWalls();
  BuildCatchWalls();
  SceneObject& minBoardPos = CreateMarker("MinBoardPos", {0, at.minBoardY, 0});
  AddBoardPanel(minBoardPos);
  parts.minBoardPos = minBoardPos;
  parts.shooter = CreateMarker("BulletBall", at.shooter);
  SceneObject& next = CreateMarker("NextBulletBall", at.nextBall);
  next.transform().localScale({kNextBallScale, kNextBallScale, 1});
  AddPicture(next, BallArt("b_1"), order::kBall);
  parts.nextBall = next;
  SceneObject& ring = CreateMarker("ChangeBallButton", at.swapButton);
  AddPicture(ring, ArtOfWidth("art/ui/button_swap.svg", kSwapRingWorldSize), order::kSwapRing);
  parts.swapRing = ring;
  parts.minJarPos = CreateMarker("MinJarPos", at.jarRow);
  SceneObject& group = CreateMarker("JarGroup", at.jarRow);
  for (int i = 0; i < kJarCount; ++i) parts.jars[i] = BuildJar(group, i);
  parts.jarGroup = group;
  parts.lossLine = BuildLossLine(at);
  parts.topRowEcho = BuildTopRowEcho(at);
  return parts;
}

void RelayoutPlayWorld(const PlayWorldParts& world, const PlayPositions& at) {
  if (world.camera) world.camera->GetComponent<Camera>()->orthographicSize(at.halfHeight);
  if (world.background) CoverView(*world.background, at);
  MoveTo(world.minBoardPos, {0, at.minBoardY, 0});
  MoveTo(world.shooter, at.shooter);
  MoveTo(world.nextBall, at.nextBall);
  MoveTo(world.swapRing, at.swapButton);
  MoveTo(world.minJarPos, at.jarRow);
  MoveTo(world.jarGroup, at.jarRow);
  if (world.topRowEcho) PlaceTopRowEcho(*world.topRowEcho, at);
}

}  // namespace scenes
