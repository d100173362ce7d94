/*
 * Builds the settings bar as scene objects under the canvas and wires each button to a
 * BottomControl or LanguageList method. BuildSettingsBar creates the BottomControl first, because
 * the press handlers capture it by reference, and then fills its handles with the backdrop, the
 * strip, the two switches and the quit dialog. Backdrop, strip and dialogs are built switched off
 * and wait for those components to show them. The captured references mean that the BottomControl
 * and the LanguageList must live as long as their buttons can be pressed.
 */
#include "scenes/settings_bar.h"

#include <functional>
#include <vector>

#include "audio/sound_manager.h"
#include "game_data/languages.h"
#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_kit.h"
#include "scenes/dialogs.h"
#include "screens/bottom_control.h"
#include "screens/language_list.h"

namespace scenes {
using namespace widget_kit;
namespace {
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomCentre{0.5f, 0};
constexpr Vec2 kGearPos{120, 120};
constexpr float kBarHeight = 230;
constexpr float kBarBottom = 230;  // above the gear and rate buttons
constexpr float kSwitchPitch = 185;
constexpr Vec2 kLanguagePanel{1000, 1300};
constexpr Vec2 kLanguageButton{440, 140};
constexpr Vec2 kLanguagePitch{470, 165};
// Height of the top row above the panel's centre; the rows below step down from it by
// kLanguagePitch.y, so the second sits at 195 and the third at 30.
constexpr float kFirstLanguageRow = 360;
constexpr int kLanguageFont = 50;
constexpr float kInUseMarkSize = 64;

// The switches show the sound manager's sprites: index 0 off, 1 on.
void GiveSwitchSprites() {
  SoundManager* sound = SoundManager::instance.get();
  // Without a sound manager the bar is still built; its switches then keep the art they were
  // created with.
  if (!sound) return;
  sound->soundSprites = {UiArt("sound_off"), UiArt("sound_on")};
  sound->musicSprites = {UiArt("music_off"), UiArt("music_on")};
}

// An entry of the strip. Entries are gathered before anything is laid out, because the strip's
// width and each button's place depend on the final count. The two pointers are not owned, so they
// need text that outlives the entry, such as string literals.
struct BarButton {
  const char* name;
  const char* art;
  std::function<void()> press;
};

// The dialog starts hidden. BottomControl shows it from QuitGame and hides it from NoQuit through
// the handle stored at the end.
void BuildQuitDialog(SceneObject& canvas, BottomControl& bar) {
  // Tall enough to hide home's two mode buttons behind it.
  SceneObject& dialog = BuildDialog("QuitDialog", canvas, {820, 800}, texts::Get("quit.title"));
  // Relies on BuildDialog naming its inner child "Panel"; a rename there has to be matched here
  // and in BuildLanguageList.
  SceneObject& panel = dialog.transform().Find("Panel")->object();
  BuildWideButton("BYes", panel, {0, 10}, texts::Get("common.yes"), [&bar] { bar.YesQuit(); });
  BuildWideButton("BNo", panel, {0, -200}, texts::Get("common.no"), [&bar] { bar.NoQuit(); });
  dialog.SetActive(false);
  bar.quitDilog = dialog;
}

// One button of the language list: the language's name in itself, in its own font; the language
// in use carries a star.
void BuildLanguageButton(SceneObject& panel, const Language& language, Vec2 position,
                         LanguageList& list) {
  SceneObject& button = CreateWidget(std::string("B_") + language.code, panel, {0.5f, 0.5f},
                                     position, kLanguageButton);
  // The press handler keeps its own copy of the code, as it runs long after this call has
  // returned.
  const std::string code = language.code;
  Button& press = AddButton(button, UiArt("button_wide"), [&list, code] { list.Pick(code); });
  press.pressedTint({0.85f, 0.85f, 0.85f, 1});
  // Decided once, while the button is built; nothing in this function moves the star later.
  const bool inUse = code == texts::language();
  if (inUse) {
    // Anchored to the middle of the left edge: 64 / 2 + 12 puts the star's centre 44 units in,
    // which leaves a gap of 12 before it.
    AddImage(CreateWidget("InUse", button, {0, 0.5f}, {kInUseMarkSize / 2 + 12, 4},
                          {kInUseMarkSize, kInUseMarkSize}),
             UiArt("star_on"));
  }
  // Beside the star the name has less room; it shrinks to fit what it has.
  const float markRoom = inUse ? kInUseMarkSize + 12 : 0;
  // With the star, markRoom is 76: the label narrows from 400 to 324 units and its centre moves 38
  // to the right. Its right edge therefore stays at 200 from the button's centre, and the room is
  // taken only from the star's side.
  SceneObject& text = CreateWidget("Label", button, {0.5f, 0.5f}, {markRoom / 2, 4},
                                   kLanguageButton - Vec2{40 + markRoom, 0});
  AddLabel(text, kLanguageFont, languages::NativeName(language)).font(language.font);
}

// The list of languages, two to a row (hidden until the bar opens it).
LanguageList& BuildLanguageList(SceneObject& canvas) {
  SceneObject& dialog =
      BuildDialog("LanguageList", canvas, kLanguagePanel, texts::Get("language.title"));
  // Added before the language buttons, whose handlers hold a reference to it.
  auto& list = dialog.AddComponent<LanguageList>();
  SceneObject& panel = dialog.transform().Find("Panel")->object();
  int index = 0;
  for (const Language& language : languages::All()) {
    // Even indices go left and odd ones right, and index / 2 drops the remainder to give the row.
    // Index 3 has column 0.5 and row 1, so it lands at x = 235, y = 360 - 165 = 195.
    const float column = index % 2 == 0 ? -0.5f : 0.5f;
    const float row = static_cast<float>(index / 2);
    BuildLanguageButton(panel, language,
                        {column * kLanguagePitch.x, kFirstLanguageRow - row * kLanguagePitch.y},
                        list);
    ++index;
  }
  BuildRoundButton("BCloseLanguages", panel, {1, 1}, {-40, -40}, "button_close",
                   [&list] { list.Close(); });
  dialog.SetActive(false);
  list.dialog = dialog;
  return list;
}
}  // namespace

BottomControl& BuildSettingsBar(SceneObject& canvas, SettingsBarOptions options) {
  GiveSwitchSprites();
  SceneObject& root = SceneObject::Create("BottomControl", &canvas);
  root.AddComponent<UiRect>().Stretch();
  auto& bar = root.AddComponent<BottomControl>();
  // Without the gear, another caller has to use bSettingClick, the one public way to open the bar.
  if (options.gearButton) {
    BuildRoundButton("BSetting", root, kBottomLeft, kGearPos, "button_settings",
                     [&bar] { bar.bSettingClick(); });
  }
  SceneObject& panel = CreateBackdrop("SettingBarPanel", root);
  // A press on the backdrop closes the bar just as BClose does.
  panel.AddComponent<Button>().AddListener([&bar] { bar.Close(); });

  // Sound and music must stay the first two entries, because the loop below binds bSound and
  // bMusic by index. Their "on" art is only a start: BottomControl::Start replaces it with the
  // sound manager's current state.
  std::vector<BarButton> buttons = {{"BSound", "sound_on", [&bar] { bar.ChangeSoundStatus(); }},
                                    {"BMusic", "music_on", [&bar] { bar.ChangeMusicStatus(); }}};
  if (options.languages) {
    LanguageList& list = BuildLanguageList(canvas);
    buttons.push_back({"BLanguage", "button_language", [&list] { list.Open(); }});
  }
  if (options.levels) buttons.push_back({"BLevels", "button_levels", [&bar] { bar.Next(); }});
  if (options.menu) buttons.push_back({"BMenu", "button_home", [&bar] { bar.GotoMenu(); }});
  buttons.push_back({"BClose", "button_close", [&bar] { bar.Close(); }});
  // One pitch per button plus 80 units of margin: three buttons give 635, all six give 1190.
  const float width = kSwitchPitch * static_cast<float>(buttons.size()) + 80;
  // The centre is placed half a bar above kBarBottom, at 345, so that the lower edge rests at 230.
  SceneObject& strip = CreateWidget("SettingBar", root, kBottomCentre,
                                    {0, kBarBottom + kBarHeight / 2}, {width, kBarHeight});
  strip.AddComponent<Image>().sprite(UiArt("setting_bar"));
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Spreads the buttons evenly about the strip's centre: three stand at -185, 0 and 185, four at
    // -277.5, -92.5, 92.5 and 277.5.
    const float x =
        kSwitchPitch * (static_cast<float>(i) - static_cast<float>(buttons.size() - 1) / 2);
    const BarButton& b = buttons[i];
    SceneObject& button = BuildRoundButton(b.name, strip, {0.5f, 0.5f}, {x, 0}, b.art, b.press);
    if (i == 0) bar.bSound = button.GetComponent<Button>();
    if (i == 1) bar.bMusic = button.GetComponent<Button>();
  }
  // Both start hidden to agree with isShowSetting, which starts false; otherwise the first gear
  // press would seem to do nothing.
  panel.SetActive(false);
  strip.SetActive(false);
  bar.settingBarPanel = panel;
  bar.settingBar = strip;
  BuildQuitDialog(canvas, bar);
  return bar;
}
}  // namespace scenes
