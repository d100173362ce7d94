// The loading screen and the home screen.

#include "audio/sound_manager_factory.h"
#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_kit.h"
#include "scenes/dialogs.h"
#include "scenes/screen_parts.h"
#include "scenes/screen_scenes.h"
#include "scenes/settings_bar.h"
#include "screens/floating_title.h"
#include "screens/home_control.h"
#include "screens/loading_control.h"
#include "services/ads/ad_wrappers.h"

namespace scenes {
using namespace widget_kit;
namespace {
// Half of the 1920-pixel art height at that scale: 1920 / 100 / 2 = 9.6.
constexpr float kScreenHalfHeight = 9.6f;  // 100 pixels of the 1080 x 1920 art per unit
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kTitleSize{980, 457};
constexpr Vec2 kTitlePos{0, -420};
constexpr Vec2 kBarSize{820, 82};
constexpr Vec2 kBarPos{0, 330};
constexpr Vec2 kLoadingTextPos{0, 440};

// Shared by the loading and home scenes, so a change to the title's place or size shows on both.
SceneObject& BuildTitle(SceneObject& canvas) {
  SceneObject& title = CreateWidget("Title", canvas, kTop, kTitlePos, kTitleSize);
  AddImage(title, Sprites::Get("art/screens/title.svg"));
  title.AddComponent<FloatingTitle>();
  return title;
}

// Returns the fill image, not the frame, because its fill amount is what shows progress. The fill
// is a child of the frame, while the label is a separate widget on the canvas, centred 110 units
// higher (440 against 330).
Image& BuildLoadingBar(SceneObject& canvas) {
  SceneObject& frame = CreateWidget("LoadingBarFrame", canvas, kBottom, kBarPos, kBarSize);
  frame.AddComponent<Image>().sprite(UiArt("score_bar_frame"));
  SceneObject& fill = CreateFilling("LoadingBar", frame);
  auto& bar = fill.AddComponent<Image>();
  bar.sprite(UiArt("score_bar_fill"));
  bar.fillMethod(FillMethod::kHorizontal);
  bar.fillAmount(0);
  SceneObject& label = CreateWidget("TLoading", canvas, kBottom, kLoadingTextPos, {600, 90});
  AddLabel(label, 56, texts::Get("loading.text"));
  return bar;
}

// The handlers keep a reference to `home`, so it must exist before this runs and live as long as
// the buttons. The two wide buttons are also stored in `home`; the rate button is only wired to
// its click.
void BuildHomeButtons(SceneObject& canvas, HomeControl& home) {
  home.bClassic =
      BuildWideButton("BClassic", canvas, {0, -60}, texts::Get("home.classic"), [&home] {
        home.bClassicClick();
      }).GetComponent<Button>();
  home.bEndless =
      BuildWideButton("BEndless", canvas, {0, -270}, texts::Get("home.endless"), [&home] {
        home.bEndlessClick();
      }).GetComponent<Button>();
  BuildRoundButton("BRate", canvas, {1, 0}, {-120, 120}, "button_rate",
                   [&home] { home.bRateClick(); });
}
}  // namespace

void BuildLoadingScene() {
  CreateSoundManager();
  BuildScreenCamera(kScreenHalfHeight);
  BuildCoverBackground("art/backgrounds/bg_1.svg");
  SceneObject& canvas = BuildCanvas();
  BuildTitle(canvas);
  // The right side of the assignment runs first, so the bar is built before the LoadingControl
  // object that receives it.
  SceneObject::Create("LoadingControl").AddComponent<LoadingControl>().loadingBar =
      BuildLoadingBar(canvas);
  // The interstitial must be there before the loading bar is full.
  ad_wrappers::AddPersistent();
  BuildScreenGuards();
}

// The run state is ensured before anything is built, and HomeControl is created ahead of the
// buttons that refer to it. The persistent ad object is added before the banner.
void BuildHomeScene() {
  EnsureRunState();
  BuildScreenCamera(kScreenHalfHeight);
  BuildCoverBackground("art/backgrounds/bg_1.svg");
  SceneObject& canvas = BuildCanvas();
  BuildTitle(canvas);
  auto& home = SceneObject::Create("HomeControl").AddComponent<HomeControl>();
  // The buttons and the settings bar hang under this object instead of the canvas, while the title
  // stays on the canvas itself.
  SceneObject& aboveBanner = BuildAboveBanner(canvas);
  BuildHomeButtons(aboveBanner, home);
  BuildSettingsBar(aboveBanner, {.levels = true, .languages = true});
  BuildFader();
  ad_wrappers::AddPersistent();
  ad_wrappers::AddBanner();
  BuildScreenGuards();
}
}  // namespace scenes
