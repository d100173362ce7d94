// The level selection in its list layout: level buttons winding down a scrolling content area,
// the avatar among them, the back button and the level popup.

#include <cmath>
#include <string>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_kit.h"
#include "scenes/dialogs.h"
#include "scenes/screen_parts.h"
#include "scenes/screen_scenes.h"
#include "screens/avatar_walk.h"
#include "screens/button_level.h"
#include "screens/select_level_control.h"
#include "services/ads/ad_wrappers.h"

namespace scenes {
using namespace widget_kit;
namespace {
constexpr float kScreenHalfHeight = 9.6f;
constexpr float kFirstButtonDepth = 320;
constexpr float kRowPitch = 240;
constexpr float kSway = 300;
constexpr float kButtonSize = 190;
constexpr float kStarSize = 64;
// An anchor at the parent's top edge, so offsets further down the content are negative.
constexpr Vec2 kTopCentre{0.5f, 1};

const Sprite* MapArt(const std::string& name) {
  return Sprites::Get("art/map/" + name + ".svg");
}

// Winds the buttons down the content: a sine sways x by up to 300 to either side and each row lies
// 240 lower. Index 0 gives (0, -320); index 1 gives x = 300 * sin(0.9), about 235, and y = -560.
Vec2 ButtonPosition(int index) {
  return {kSway * std::sin(static_cast<float>(index) * 0.9f),
          -kFirstButtonDepth - kRowPitch * static_cast<float>(index)};
}

void BuildButton(SceneObject& content, int level, int index) {
  SceneObject& object = CreateWidget("Level_" + std::to_string(level), content, kTopCentre,
                                     ButtonPosition(index), {kButtonSize, kButtonSize});
  object.tag("ButtonLevel");
  AddImage(object, MapArt("level_locked"));
  auto& button = object.AddComponent<ButtonLevel>();
  button.level = level;
  button.sprites = {{ButtonLevel::SpriteType::LOCK, MapArt("level_locked")},
                    {ButtonLevel::SpriteType::PASS, MapArt("level_open")},
                    {ButtonLevel::SpriteType::PRE_PLAY, MapArt("level_newest")}};
  // Both components sit on the same object, so the captured reference lives as long as the button
  // that uses it.
  object.AddComponent<Button>().AddListener([&button] { button.OnClick(); });
  SceneObject& label = CreateWidget("TLevel", object, {0.5f, 0.5f}, {}, {kButtonSize, 90});
  button.tLevel = AddLabel(label, 60, "");
  for (size_t i = 0; i < 3; ++i) {
    // The stars stand at x = -60, 0 and 60, 90 below the button's centre, with the middle one 12
    // lower.
    const Vec2 at{(static_cast<float>(i) - 1) * 60, -90 - (i == 1 ? 12.0f : 0.0f)};
    SceneObject& slot = CreateWidget("StarSlot", object, {0.5f, 0.5f}, at, {kStarSize, kStarSize});
    AddImage(slot, UiArt("star_off"));
    // The lit star is a child of the unlit one, with the same centre and size, so hiding it
    // uncovers the empty slot.
    SceneObject& star = CreateWidget("Star", slot, {0.5f, 0.5f}, {}, {kStarSize, kStarSize});
    AddImage(star, UiArt("star_on"));
    button.stars[i] = star;
  }
}

UiRect& BuildScrollingContent(SceneObject& canvas, int buttons) {
  SceneObject& viewport = CreateFilling("Scroll", canvas);
  auto& backdrop = viewport.AddComponent<Image>();
  backdrop.color({0.62f, 0.86f, 0.55f, 1});
  SceneObject& content = CreateWidget("Content", viewport, kTopCentre, {}, {1080, 0});
  auto& rect = *content.GetComponent<UiRect>();
  // With the pivot at the top, the height set next grows downwards and the top edge stays in
  // place.
  rect.pivot(kTopCentre);
  // Room for the first button's depth, one pitch per button and 200 spare. Ten buttons give 320 +
  // 2400 + 200 = 2920; the last one, at -2480, keeps 440 below its centre.
  rect.sizeDelta({1080, kFirstButtonDepth + kRowPitch * static_cast<float>(buttons) + 200});
  viewport.AddComponent<ScrollArea>().content(&rect);
  return rect;
}
}  // namespace

// The level table has to be filled first, because the content's height and the buttons both come
// from it. The popup is made after the scrolling area, so it comes later among the canvas's
// children.
void BuildSelectLevelListScene() {
  EnsureRunState();
  BuildScreenCamera(kScreenHalfHeight);
  SceneObject& canvas = BuildCanvas();
  UiRect& content = BuildScrollingContent(canvas, static_cast<int>(GameManager::dataDic.size()));
  int index = 0;
  // The level number goes to the button while `index` counts the entries, so a gap in the level
  // numbers leaves no gap in the list.
  for (const auto& [level, data] : GameManager::dataDic)
    BuildButton(content.object(), level, index++);
  // A child of the content, like the buttons, so it scrolls with them and shares their
  // coordinates.
  SceneObject& avatar = CreateWidget("Avatar", content.object(), kTopCentre, {}, {150, 188});
  AddImage(avatar, MapArt("avatar"));
  avatar.AddComponent<AvatarWalk>();
  auto& list = SceneObject::Create("SelectLevelControl").AddComponent<SelectLevelControl>();
  list.avata = avatar;
  list.contentRect = content;
  BuildRoundButton("BBack", canvas, {0, 1}, {110, -110}, "button_back",
                   [&list] { list.bBackClick(); });
  list.selectLevelPopup = BuildLevelPopup(canvas);
  BuildFader();
  ad_wrappers::AddPersistent();
  ad_wrappers::AddBanner();
  BuildScreenGuards();
}
}  // namespace scenes
