// The interface half of the play scene: the top band (pause, mission, score with its stars) and
// the widgets that sit over the shooter row (shots label on the swap button, power bar, boosters).

#include <string>

#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_kit.h"
#include "scenes/play_scene_parts.h"
#include "scenes/widget_over_world_point.h"

namespace scenes {
using namespace widget_kit;
namespace {
using namespace play_layout;

// Anchor at the middle of the canvas's top edge, so offsets measured from it have negative y to go
// down.
constexpr Vec2 kTopCentre{0.5f, 1};
// Targets flying to the mission icon and stars flying to the score bar draw above the interface,
// so the band can be nearly opaque.
constexpr Color kBandColour{0.16f, 0.08f, 0.26f, 0.92f};
constexpr float kBandRailHeight = 20;
constexpr const char* kBoosterArt[3] = {"booster_bomb", "booster_lightning", "booster_colour"};
constexpr int kInterfaceOrder = 0;
constexpr Vec2 kMessageSize{1000, 200};
constexpr int kMessageFont = 64;
constexpr Vec2 kComboCallOutPos{0, 160};
constexpr int kComboCallOutFont = 88;
constexpr Color kComboColour{1, 0.9f, 0.35f, 1};

// A widget kept over a world point (a scene object, with an offset).
SceneObject& CreateWorldWidget(const std::string& name, SceneObject& parent, Vec2 size,
                               const Handle<SceneObject>& target, Vec3 offset) {
  // The position is left at zero because WidgetOverWorldPoint places the widget from its target
  // and offset; only the size is fixed here.
  SceneObject& object = CreateWidget(name, parent, {0, 0}, {}, size);
  auto& follow = object.AddComponent<WidgetOverWorldPoint>();
  follow.target = target;
  follow.offset = offset;
  return object;
}

// The band is a full-width strip hanging from the top edge, with a rail along its lower edge.
void BuildTopBand(SceneObject& canvas) {
  SceneObject& band = SceneObject::Create("TopBand", &canvas);
  auto& rect = band.AddComponent<UiRect>();
  // The anchors span the whole top edge, so a width delta of 0 means exactly the canvas width on
  // any screen shape.
  rect.anchorMin({0, 1});
  rect.anchorMax({1, 1});
  // With the pivot on the top edge the band grows downwards. Its height must remain
  // kTopBandHeight, because PositionsFor uses the same value to hang the board right under it.
  rect.pivot({0.5f, 1});
  rect.sizeDelta({0, kTopBandHeight});
  band.AddComponent<Image>().color(kBandColour);
  SceneObject& rail = SceneObject::Create("Rail", &band);
  auto& railRect = rail.AddComponent<UiRect>();
  // Anchored to the band's bottom edge from left to right, so the rail follows if the band's
  // height changes.
  railRect.anchorMin({0, 0});
  railRect.anchorMax({1, 0});
  railRect.sizeDelta({0, kBandRailHeight});
  rail.AddComponent<Image>().sprite(Sprites::Get("art/board/ceiling.svg"));
}

void BuildMission(SceneObject& canvas, PlayInterfaceParts& parts) {
  SceneObject& icon = CreateWidget("TargetImage", canvas, kTopCentre, kMissionIconPos,
                                   {kMissionIconSize, kMissionIconSize});
  // Only a first picture: the level controller gets this image together with the list of mission
  // icons.
  parts.missionIcon = AddImage(icon, UiArt("mission_clear_top"));
  SceneObject& counter =
      CreateWidget("TargetValue", canvas, kTopCentre, kMissionCounterPos, kMissionCounterSize);
  parts.missionCounter = AddLabel(counter, kMissionCounterFont, "");  // the level writes it
}

void BuildScore(SceneObject& canvas, PlayInterfaceParts& parts) {
  SceneObject& frame =
      CreateWidget("ScoreBarFrame", canvas, kTopCentre, kScoreBarPos, kScoreBarSize);
  frame.AddComponent<Image>().sprite(UiArt("score_bar_frame"));
  SceneObject& fill = SceneObject::Create("ScoreBar", &frame);
  // Stretched over the frame, so a fill amount of 1 covers the frame's full width and the star
  // fractions below line up with the fill.
  fill.AddComponent<UiRect>().Stretch();
  auto& bar = fill.AddComponent<Image>();
  bar.sprite(UiArt("score_bar_fill"));
  bar.fillMethod(FillMethod::kHorizontal);
  bar.fillAmount(0);
  parts.scoreBar = bar;
  for (int i = 0; i < 3; ++i) {
    // The fractions count from the bar's left end but widget offsets from its centre, hence the
    // 0.5. On the 560-unit bar, 0.266 gives -131, 0.583 gives about 46 and 0.914 about 232.
    const Vec2 at{kScoreBarSize.x * (kStarFractions[i] - 0.5f), 0};
    SceneObject& slot = CreateWidget("StarSlot" + std::to_string(i + 1), frame, {0.5f, 0.5f}, at,
                                     {kScoreStarSize, kScoreStarSize});
    // The unlit star stays in the slot for good, and the lit one is a child of the same size and
    // centre, so earning a star only needs the child activated.
    AddImage(slot, UiArt("star_off"));
    SceneObject& star =
        CreateWidget("Star", slot, {0.5f, 0.5f}, {}, {kScoreStarSize, kScoreStarSize});
    AddImage(star, UiArt("star_on"));
    star.SetActive(false);  // lit when the star is earned
    parts.scoreStars[i] = star;
  }
  SceneObject& label = CreateWidget("Score", canvas, kTopCentre, kScoreLabelPos, kScoreLabelSize);
  parts.scoreLabel = AddLabel(label, kScoreFont, "0");
}

// Adds the picture and a Button without a listener. The click handlers are attached later, when
// the controllers are built.
SceneObject& BuildButton(const std::string& name, SceneObject& object, const Sprite* art) {
  AddImage(object, art);
  object.AddComponent<Button>();
  object.name(name);
  return object;
}

// Places the widgets that belong to world objects. The swap ring and the shooter must exist, and
// the shooter must stand at its final place, because the booster offsets are measured from it.
void BuildShooterRow(SceneObject& canvas, const PlayPositions& at, const PlayWorldParts& world,
                     PlayInterfaceParts& parts) {
  // The swap button's press area and the shots label, over the turning swap ring.
  SceneObject& swap = CreateWorldWidget("BChangeBall", canvas, {kSwapButtonSize, kSwapButtonSize},
                                        world.swapRing, {});
  // Zero alpha keeps this image invisible, so the ring drawn in the world shows through.
  swap.AddComponent<Image>().color({1, 1, 1, 0});
  swap.AddComponent<Button>();
  parts.swapButton = swap;
  SceneObject& shots = CreateWorldWidget("TNumBall", canvas, kShotsLabelSize, world.swapRing, {});
  parts.shotsLabel = AddLabel(shots, kShotsFont, "");

  // The holder hangs on the shooter, 0.217 world units below it, while its size is in canvas
  // units.
  SceneObject& holder = CreateWorldWidget("PowerBarHolder", canvas, kPowerBarSize, world.shooter,
                                          {0, -kPowerBarBelowShot, 0});
  holder.AddComponent<Image>().sprite(UiArt("power_bar_frame"));
  SceneObject& fill = SceneObject::Create("PowerBar", &holder);
  fill.AddComponent<UiRect>().Stretch();
  auto& power = fill.AddComponent<Image>();
  power.sprite(UiArt("power_bar_fill"));
  power.fillMethod(FillMethod::kHorizontal);
  power.fillAmount(0);
  parts.powerBar = power;

  for (int i = 0; i < 3; ++i) {
    // Turns the booster's world position into an offset from the shooter. On a 9:16 screen the
    // first booster is at (1.05, -3.45) and the shooter at (0, -3.3), so the offset is (1.05,
    // -0.15).
    const Vec3 offset = at.boosters[i] - world.shooter->transform().position();
    SceneObject& booster = CreateWorldWidget(
        kBoosterArt[i], canvas, {kBoosterButtonSize, kBoosterButtonSize}, world.shooter, offset);
    BuildButton(kBoosterArt[i], booster, UiArt(kBoosterArt[i]));
    booster.tag("Item");
    parts.boosters[i] = booster;
    // On the button itself, in canvas units, so it stays on the button on every screen shape.
    SceneObject& count =
        CreateWidget("Count", booster, {0.5f, 0.5f}, kBoosterCountOffset, kBoosterCountSize);
    // The text is only a starting value; BuildBoosters hands this label to the booster's Item as
    // `tNumValue`.
    parts.boosterCounts[i] = AddLabel(count, kBoosterCountFont, "2");
  }
}
}  // namespace

// Builds the canvas first, since every widget hangs under it, then fills `parts` step by step. The
// returned handles are how the controllers reach the widgets, including the two labels that start
// inactive.
PlayInterfaceParts BuildPlayInterface(const PlayPositions& at, const PlayWorldParts& world) {
  PlayInterfaceParts parts;
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.AddComponent<Canvas>().sortingOrder(kInterfaceOrder);
  parts.canvas = canvas;
  BuildTopBand(canvas);
  SceneObject& pause = CreateWidget("BPause", canvas, kTopCentre, kPauseButtonPos,
                                    {kPauseButtonSize, kPauseButtonSize});
  parts.pauseButton = BuildButton("BPause", pause, UiArt("button_pause"));
  BuildMission(canvas, parts);
  BuildScore(canvas, parts);
  BuildShooterRow(canvas, at, world, parts);
  // Its centre is 160 units above that of the message built below, so the two texts do not share a
  // centre when both are shown.
  SceneObject& combo =
      CreateWidget("ComboCallOut", canvas, {0.5f, 0.5f}, kComboCallOutPos, kMessageSize);
  parts.comboCallOut = AddLabel(combo, kComboCallOutFont, "");
  parts.comboCallOut->color(kComboColour);
  // Hidden while empty. ClearFeedback gets the label through `parts`, so it need not be active to
  // be found.
  combo.SetActive(false);
  SceneObject& message = CreateWidget("TMessage", canvas, {0.5f, 0.5f}, {}, kMessageSize);
  parts.message = AddLabel(message, kMessageFont, "");
  message.SetActive(false);
  return parts;
}

}  // namespace scenes
