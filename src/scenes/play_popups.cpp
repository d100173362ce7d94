// The popups and panels of the play scene, on a canvas of their own above the interface: the
// result banner and popup, the pause popup, the out-of-balls offer, the exit dialog, the booster
// shop and the coin shop. Each starts hidden behind a dimmed screen that takes every press.

#include <string>

#include "audio/sound_manager.h"
#include "play/effects/rotat_script.h"
#include "play/level/level_control.h"
#include "play/level/pause_popup.h"
#include "play/level/shop_coin_control.h"
#include "play/level/shop_control.h"
#include "play/level/win_lose_notification.h"
#include "play/level/win_lose_popup.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "scenes/free_coins_panel.h"
#include "scenes/play_scene_parts.h"
#include "scenes/play_templates.h"
#include "platform/ui/widget_kit.h"

namespace scenes {
using namespace widget_kit;
namespace {
constexpr int kPopupOrder = 10;  // above the interface canvas
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kCaptionColour{0.36f, 0.24f, 0.55f, 1};
constexpr Vec2 kPanelSize{800, 1000};
constexpr Vec2 kSmallPanelSize{800, 620};
constexpr Vec2 kWideButtonSize{360, 116};
constexpr float kRoundButton = 130;
constexpr float kCloseButton = 100;
constexpr int kTitleFont = 60;
constexpr int kValueFont = 60;
constexpr int kCaptionFont = 42;
constexpr int kButtonFont = 50;

// The title sits in the panel's coloured head.
float HeadY(Vec2 panelSize) { return panelSize.y / 2 - 80; }

// A hidden popup: the dimmed screen (taking every press) with a panel in its middle.
SceneObject& CreatePopup(const std::string& name, SceneObject& canvas) {
  return CreateBackdrop(name, canvas);
}

SceneObject& CreatePanel(SceneObject& popup, Vec2 size, const char* art) {
  SceneObject& panel = CreateWidget("Panel", popup, kCentre, {}, size);
  AddImage(panel, UiArt(art));
  return panel;
}

Text& CreateLabel(const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, int font,
                  const std::string& text) {
  SceneObject& object = CreateWidget(name, parent, kCentre, at, size);
  return AddLabel(object, font, text);
}

Text& CreateCaption(SceneObject& parent, Vec2 at, const std::string& text) {
  SceneObject& object = CreateWidget("Caption", parent, kCentre, at, {600, 60});
  auto& caption = object.AddComponent<Text>();
  caption.fontSize(kCaptionFont);
  caption.color(kCaptionColour);
  caption.text(text);
  return caption;
}

Button& CreateRoundButton(const std::string& name, SceneObject& parent, Vec2 at, const char* art,
                          float size = kRoundButton) {
  SceneObject& object = CreateWidget(name, parent, kCentre, at, {size, size});
  AddImage(object, UiArt(art));
  return object.AddComponent<Button>();
}

struct WideButton {
  Button& button;
  Text& label;
};

WideButton CreateWideButton(const std::string& name, SceneObject& parent, Vec2 at,
                            const std::string& text, Vec2 size = kWideButtonSize) {
  SceneObject& object = CreateWidget(name, parent, kCentre, at, size);
  AddImage(object, UiArt("button_wide"));
  Button& button = object.AddComponent<Button>();
  SceneObject& label = CreateWidget("Label", object, kCentre, {0, 6}, size);
  return {button, AddLabel(label, kButtonFont, text)};
}

// A coin picture with a number beside it.
Text& CreateCoinCount(const std::string& name, SceneObject& parent, Vec2 at) {
  SceneObject& icon = CreateWidget("Coin", parent, kCentre, at + Vec2{-90, 0}, {80, 80});
  AddImage(icon, UiArt("coin"));
  SceneObject& value = CreateWidget(name, parent, kCentre, at + Vec2{60, 0}, {220, 80});
  Text& label = AddLabel(value, kValueFont, "0");
  label.alignment(TextAlignment::kMiddleLeft);
  return label;
}

// The level controller's operations, looked up at press time.
template <class Call>
void OnPress(Button& button, Call call) {
  button.AddListener([call] {
    if (LevelControl::instance) call(*LevelControl::instance);
  });
}

template <class T, class Call>
void OnPressOf(Button& button, T& target, Call call) {
  button.AddListener([handle = Handle<T>(&target), call] {
    if (handle) call(*handle);
  });
}

// ---- Result banner and popup ---------------------------------------------------------------

void BuildResultBanner(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& banner = CreateWidget("WinLoseNotification", canvas, kCentre, {0, 200}, {900, 360});
  auto& notification = banner.AddComponent<WinLoseNotification>();
  notification.img = AddImage(banner, UiArt("banner_won"));
  notification.spr = {UiArt("banner_won"), UiArt("banner_lost")};
  parts.resultBanner = banner;
}

void BuildResultStars(SceneObject& panel, WinLosePopup& popup) {
  constexpr Vec2 kAt[3] = {{-210, 230}, {0, 270}, {210, 230}};
  constexpr float kSize[3] = {150, 190, 150};
  for (size_t i = 0; i < 3; ++i) {
    SceneObject& slot = CreateWidget("StarSlot" + std::to_string(i + 1), panel, kCentre, kAt[i],
                                     {kSize[i], kSize[i]});
    AddImage(slot, UiArt("star_off"));
    SceneObject& star = CreateWidget("Star", slot, kCentre, {}, {kSize[i], kSize[i]});
    AddImage(star, UiArt("star_on"));
    star.SetActive(false);
    popup.stars[i] = star;
  }
}

void BuildResultPopup(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& object = CreatePopup("WinLosePopup", canvas);
  auto& popup = object.AddComponent<WinLosePopup>();
  SceneObject& panel = CreatePanel(object, kPanelSize, "panel");
  SceneObject& light = CreateWidget("LightEffect", panel, kCentre, {0, 250}, {640, 640});
  AddImage(light, Sprites::Get("art/effects/light_rays.svg"));
  light.AddComponent<RotatScript>();  // turns a degree a frame, also while the game is frozen
  light.SetActive(false);
  popup.lightEffect = light;
  popup.tTittle = CreateLabel("Title", panel, {0, HeadY(kPanelSize)}, {720, 90}, kTitleFont, "");
  BuildResultStars(panel, popup);
  popup.starInstanceEffectPrefap = play_templates::StarBurst();
  CreateCaption(panel, {0, 100}, "Score");
  popup.tScore = CreateLabel("Score", panel, {0, 40}, {600, 80}, kValueFont, "0");
  CreateCaption(panel, {0, -30}, "Best");
  popup.tBest = CreateLabel("Best", panel, {0, -90}, {600, 80}, kValueFont, "0");
  popup.tCoin = CreateCoinCount("Coins", panel, {0, -190});
  Button& menu = CreateRoundButton("BMenu", panel, {-250, -350}, "button_home");
  OnPressOf(menu, popup, [](WinLosePopup& p) { p.GotoMenu(); });
  WideButton play = CreateWideButton("BPlay", panel, {0, -350}, "Continue", {300, 116});
  popup.tBPlayText = play.label;
  OnPressOf(play.button, popup, [](WinLosePopup& p) { p.GotoNextLevel(); });
  Button& replay = CreateRoundButton("BReplay", panel, {250, -350}, "button_replay");
  OnPressOf(replay, popup, [](WinLosePopup& p) { p.Replay(); });
  parts.resultPopup = object;
}

// ---- Pause popup ---------------------------------------------------------------------------

// A switch's button shows the state the switch is in now.
void ShowSwitch(Button& button, const Sprite* state) {
  if (state) button.object().GetComponent<Image>()->sprite(state);
}

void BuildPausePopup(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& object = CreatePopup("PausePopup", canvas);
  auto& popup = object.AddComponent<PausePopup>();
  SceneObject& panel = CreatePanel(object, kSmallPanelSize, "panel_small");
  CreateLabel("Title", panel, {0, HeadY(kSmallPanelSize)}, {720, 90}, kTitleFont, "Paused");
  WideButton resume = CreateWideButton("BResume", panel, {0, 100}, "Resume");
  OnPressOf(resume.button, popup, [](PausePopup& p) { p.Close(); });
  Button& replay = CreateRoundButton("BReplay", panel, {-180, -60}, "button_replay");
  OnPressOf(replay, popup, [](PausePopup& p) { p.Replay(); });
  Button& levels = CreateRoundButton("BLevels", panel, {0, -60}, "button_levels");
  OnPressOf(levels, popup, [](PausePopup& p) { p.Next(); });
  Button& home = CreateRoundButton("BHome", panel, {180, -60}, "button_home");
  OnPressOf(home, popup, [](PausePopup& p) { p.GotoMenu(); });
  Button& sound = CreateRoundButton("BSound", panel, {-90, -210}, "sound_on", 110);
  ShowSwitch(sound, SoundManager::instance ? SoundManager::instance->GetSoundStatus() : nullptr);
  OnPressOf(sound, popup, [handle = Handle<Button>(&sound)](PausePopup& p) {
    p.ChangeSoundStatus(handle.get());
  });
  Button& music = CreateRoundButton("BMusic", panel, {90, -210}, "music_on", 110);
  ShowSwitch(music, SoundManager::instance ? SoundManager::instance->GetMusicStatus() : nullptr);
  OnPressOf(music, popup, [handle = Handle<Button>(&music)](PausePopup& p) {
    p.ChangeMusicStatus(handle.get());
  });
  parts.pausePopup = object;
}

// ---- Out-of-balls offer and exit dialog ----------------------------------------------------

void BuildOutOfBalls(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& object = CreatePopup("OutOffBall", canvas);
  SceneObject& panel = CreatePanel(object, kSmallPanelSize, "panel_small");
  parts.outOfBallsTitle = CreateLabel("Title", panel, {0, HeadY(kSmallPanelSize)}, {720, 90},
                                      kTitleFont, "Out Of Ball");
  CreateCaption(panel, {0, 120}, "Your coins");
  parts.outOfBallsCoins = CreateCoinCount("Coins", panel, {0, 50});
  WideButton buy = CreateWideButton("BBuy", panel, {0, -130}, "50", {300, 116});
  SceneObject& price = CreateWidget("Coin", buy.button.object(), kCentre, {-90, 6}, {70, 70});
  AddImage(price, UiArt("coin"));
  OnPress(buy.button, [](LevelControl& lc) { lc.BuyMoreBall(); });
  Button& close = CreateRoundButton("BClose", panel, {340, 250}, "button_close", kCloseButton);
  OnPress(close, [](LevelControl& lc) { lc.CloseOutOffBall(); });
  parts.outOfBalls = object;
}

void BuildExitDialog(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& object = CreatePopup("ExitDilog", canvas);
  SceneObject& panel = CreatePanel(object, kSmallPanelSize, "panel_small");
  CreateLabel("Title", panel, {0, HeadY(kSmallPanelSize)}, {720, 90}, kTitleFont, "Exit");
  CreateCaption(panel, {0, 60}, "Leave this level?");
  WideButton yes = CreateWideButton("BYes", panel, {-180, -130}, "Yes", {300, 116});
  OnPress(yes.button, [](LevelControl& lc) { lc.EXityes(); });
  WideButton no = CreateWideButton("BNo", panel, {180, -130}, "No", {300, 116});
  OnPress(no.button, [](LevelControl& lc) { lc.ExitNo(); });
  parts.exitDialog = object;
}

// ---- Shops ---------------------------------------------------------------------------------

void BuildBoosterShop(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& object = CreatePopup("ShopPanel", canvas);
  auto& shop = object.AddComponent<ShopControl>();
  SceneObject& panel = CreatePanel(object, kPanelSize, "panel");
  CreateLabel("Title", panel, {0, HeadY(kPanelSize)}, {720, 90}, kTitleFont, "Boosters");
  shop.tCoinValue = CreateCoinCount("Coins", panel, {0, 310});
  constexpr const char* kArt[3] = {"booster_lightning", "booster_bomb", "booster_colour"};
  constexpr const char* kPrice[3] = {"150", "150", "100"};
  constexpr const char* kBuyName[3] = {"BBuyElectric", "BBuyBomb", "BBuyColor"};
  Handle<Text>* counts[3] = {&shop.tElectricNum, &shop.tBombNum, &shop.tColorNum};
  using Buy = void (ShopControl::*)();
  constexpr Buy kBuy[3] = {&ShopControl::BuyElectric, &ShopControl::BuyBomb, &ShopControl::BuyColor};
  for (size_t i = 0; i < 3; ++i) {
    const float y = 170 - 150 * static_cast<float>(i);
    SceneObject& icon = CreateWidget("Booster", panel, kCentre, {-270, y}, {120, 120});
    AddImage(icon, UiArt(kArt[i]));
    *counts[i] = CreateLabel("Count", panel, {-160, y - 30}, {90, 60}, kCaptionFont, "0");
    SceneObject& coin = CreateWidget("Coin", panel, kCentre, {-20, y}, {70, 70});
    AddImage(coin, UiArt("coin"));
    CreateLabel("Price", panel, {70, y}, {130, 70}, kValueFont - 6, kPrice[i]);
    Button& buy = CreateRoundButton(kBuyName[i], panel, {250, y}, "button_plus", 110);
    OnPressOf(buy, shop, [call = kBuy[i]](ShopControl& s) { (s.*call)(); });
  }
  WideButton coins = CreateWideButton("BCoins", panel, {-190, -330}, "Coins", {320, 116});
  OnPressOf(coins.button, shop, [](ShopControl& s) { s.BuyCoin(); });
  WideButton free = CreateWideButton("BFreeCoins", panel, {190, -330}, "Free", {320, 116});
  OnPressOf(free.button, shop, [](ShopControl& s) { s.GetMoreFreeCoins(); });
  Button& close = CreateRoundButton("BClose", panel, {340, 440}, "button_close", kCloseButton);
  OnPressOf(close, shop, [](ShopControl& s) { s.Close(); });
  parts.boosterShop = object;
}

void BuildCoinShop(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& object = CreatePopup("ShopCoin", canvas);
  auto& shop = object.AddComponent<ShopCoinControl>();
  shop.Shopcoin = object;
  SceneObject& panel = CreatePanel(object, kSmallPanelSize, "panel_small");
  CreateLabel("Title", panel, {0, HeadY(kSmallPanelSize)}, {720, 90}, kTitleFont, "Coins");
  shop.Coinshow = CreateCoinCount("Coins", panel, {0, 110});
  CreateCaption(panel, {0, 10}, "Watch a video for free coins");
  Button& video = CreateRoundButton("BFreeCoin", panel, {0, -140}, "button_video", 150);
  OnPressOf(video, shop, [](ShopCoinControl& s) { s.FreeCoinBtn(); });
  Button& close = CreateRoundButton("BClose", panel, {340, 250}, "button_close", kCloseButton);
  OnPressOf(close, shop, [](ShopCoinControl& s) { s.Close(); });
  parts.coinShop = object;
}
}  // namespace

PlayPopupParts BuildPlayPopups() {
  PlayPopupParts parts;
  SceneObject& canvas = SceneObject::Create("PopupCanvas");
  canvas.AddComponent<Canvas>().sortingOrder(kPopupOrder);
  BuildResultBanner(canvas, parts);
  BuildResultPopup(canvas, parts);
  BuildPausePopup(canvas, parts);
  BuildBoosterShop(canvas, parts);
  BuildOutOfBalls(canvas, parts);
  BuildCoinShop(canvas, parts);  // over the booster shop and the offer, which open it
  // The free-coins panel, over the booster shop that opens it.
  parts.boosterShop->GetComponent<ShopControl>()->getFreeCoins = BuildFreeCoinsPanel(canvas);
  BuildExitDialog(canvas, parts);  // over everything: the back key opens it anywhere
  for (const Handle<SceneObject>& popup : {parts.resultBanner, parts.resultPopup, parts.pausePopup,
                                           parts.boosterShop, parts.outOfBalls, parts.coinShop,
                                           parts.exitDialog}) {
    popup->SetActive(false);
  }
  return parts;
}

}  // namespace scenes
