#include "scenes/settings_bar.h"

#include <vector>

#include "audio/sound_manager.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/dialogs.h"
#include "platform/ui/widget_kit.h"
#include "screens/bottom_control.h"

namespace scenes {
using namespace widget_kit;
namespace {
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomCentre{0.5f, 0};
constexpr Vec2 kGearPos{120, 120};
constexpr float kBarHeight = 230;
constexpr float kBarBottom = 230;  // above the gear and rate buttons
constexpr float kSwitchPitch = 185;

// The switches show the sound manager's sprites: index 0 off, 1 on.
void GiveSwitchSprites() {
  SoundManager* sound = SoundManager::instance.get();
  if (!sound) return;
  sound->soundSprites = {UiArt("sound_off"), UiArt("sound_on")};
  sound->musicSprites = {UiArt("music_off"), UiArt("music_on")};
}

struct BarButton {
  const char* name;
  const char* art;
  void (BottomControl::*press)();
};

void BuildQuitDialog(SceneObject& canvas, BottomControl& bar) {
  SceneObject& dialog = BuildDialog("QuitDialog", canvas, {820, 640}, "Quit the game?");
  SceneObject& panel = dialog.transform().Find("Panel")->object();
  BuildWideButton("BYes", panel, {0, 20}, "Yes", [&bar] { bar.YesQuit(); });
  BuildWideButton("BNo", panel, {0, -180}, "No", [&bar] { bar.NoQuit(); });
  dialog.SetActive(false);
  bar.quitDilog = dialog;
}
}  // namespace

BottomControl& BuildSettingsBar(SceneObject& canvas, SettingsBarOptions options) {
  GiveSwitchSprites();
  SceneObject& root = SceneObject::Create("BottomControl", &canvas);
  root.AddComponent<UiRect>().Stretch();
  auto& bar = root.AddComponent<BottomControl>();
  if (options.gearButton) {
    BuildRoundButton("BSetting", root, kBottomLeft, kGearPos, "button_settings",
                     [&bar] { bar.bSettingClick(); });
  }
  SceneObject& panel = CreateBackdrop("SettingBarPanel", root);
  panel.AddComponent<Button>().AddListener([&bar] { bar.Close(); });

  std::vector<BarButton> buttons = {{"BSound", "sound_on", &BottomControl::ChangeSoundStatus},
                                    {"BMusic", "music_on", &BottomControl::ChangeMusicStatus}};
  if (options.levels) buttons.push_back({"BLevels", "button_levels", &BottomControl::Next});
  if (options.menu) buttons.push_back({"BMenu", "button_home", &BottomControl::GotoMenu});
  buttons.push_back({"BClose", "button_close", &BottomControl::Close});
  const float width = kSwitchPitch * static_cast<float>(buttons.size()) + 80;
  SceneObject& strip = CreateWidget("SettingBar", root, kBottomCentre,
                                    {0, kBarBottom + kBarHeight / 2}, {width, kBarHeight});
  strip.AddComponent<Image>().sprite(UiArt("setting_bar"));
  for (size_t i = 0; i < buttons.size(); ++i) {
    const float x = kSwitchPitch * (static_cast<float>(i) - static_cast<float>(buttons.size() - 1) / 2);
    const BarButton b = buttons[i];
    SceneObject& button = BuildRoundButton(b.name, strip, {0.5f, 0.5f}, {x, 0}, b.art,
                                           [&bar, b] { (bar.*b.press)(); });
    if (i == 0) bar.bSound = button.GetComponent<Button>();
    if (i == 1) bar.bMusic = button.GetComponent<Button>();
  }
  panel.SetActive(false);
  strip.SetActive(false);
  bar.settingBarPanel = panel;
  bar.settingBar = strip;
  BuildQuitDialog(canvas, bar);
  return bar;
}
}  // namespace scenes
