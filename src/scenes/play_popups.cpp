// The popups and panels of the play scene, on a canvas of their own above the interface: the
// result banner and popup, the pause popup, the out-of-balls offer, the exit dialog, the booster
// shop and the coin shop. Each starts hidden behind a dimmed screen that takes every press.

#include <string>

#include "audio/sound_manager.h"
#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_kit.h"
#include "play/effects/rotat_script.h"
#include "play/level/level_control.h"
#include "play/level/pause_popup.h"
#include "play/level/shop_control.h"
#include "play/level/win_lose_notification.h"
#include "play/level/win_lose_popup.h"
#include "scenes/coin_shop_panel.h"
#include "scenes/dialogs.h"
#include "scenes/free_coins_panel.h"
#include "scenes/play_scene_parts.h"
#include "scenes/play_templates.h"
#include "scenes/popup_kit.h"

namespace scenes {
using namespace widget_kit;
namespace {
using namespace popup_kit;

constexpr int kPopupOrder = 10;  // above the interface canvas
constexpr int kNoteFont = 34;

// The level controller's operations, looked up at press time.
template <class Call>
void OnPress(Button& button, Call call) {
  // BuildPlayScene builds these popups before it calls BuildPlayControllers, so no controller can
  // be captured here. The listener keeps only the call, and a press made while there is no
  // controller does nothing.
  button.AddListener([call] {
    if (LevelControl::instance) call(*LevelControl::instance);
  });
}

// ---- Result banner and popup ---------------------------------------------------------------

void BuildResultBanner(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& banner = CreateWidget("WinLoseNotification", canvas, kCentre, {0, 200}, {900, 360});
  auto& notification = banner.AddComponent<WinLoseNotification>();
  notification.img = AddImage(banner, UiArt("banner_won"));
  // The order counts: the won picture is first and the lost one second. The image itself starts on
  // the won picture.
  notification.spr = {UiArt("banner_won"), UiArt("banner_lost")};
  // Offered by the banner at every result until the player has rated the game.
  notification.popupRate = BuildRatePopup(canvas);
  parts.resultBanner = banner;
}

// Fills popup.stars from left to right, so stars[0] is the left star and stars[1] the larger,
// higher middle one. Each place is an unlit picture with a lit star as its child.
void BuildResultStars(SceneObject& panel, WinLosePopup& popup) {
  constexpr Vec2 kAt[3] = {{-210, 230}, {0, 270}, {210, 230}};
  constexpr float kSize[3] = {150, 190, 150};
  for (size_t i = 0; i < 3; ++i) {
    SceneObject& slot = CreateWidget("StarSlot" + std::to_string(i + 1), panel, kCentre, kAt[i],
                                     {kSize[i], kSize[i]});
    AddImage(slot, UiArt("star_off"));
    // Same size as its slot and with no offset, so the lit star exactly covers the unlit one. As
    // only this child is switched off below, the unlit picture stays visible until popup.stars[i]
    // is activated.
    SceneObject& star = CreateWidget("Star", slot, kCentre, {}, {kSize[i], kSize[i]});
    AddImage(star, UiArt("star_on"));
    star.SetActive(false);
    popup.stars[i] = star;
  }
}

// Lays out one panel for both outcomes and hands its changeable parts to the WinLosePopup
// component. The texts given here, such as the empty title and the "0" counts, are only starting
// values. The buttons call the component itself through OnPressOf, whereas OnPress goes to the
// level controller.
void BuildResultPopup(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& object = CreatePopup("WinLosePopup", canvas);
  auto& popup = object.AddComponent<WinLosePopup>();
  SceneObject& panel = CreatePanel(object, kPanelSize, "panel");
  // Created before the title and the stars so that they lie over the rays, since later widgets are
  // drawn on top.
  SceneObject& light = CreateWidget("LightEffect", panel, kCentre, {0, 250}, {640, 640});
  AddImage(light, Sprites::Get("art/effects/light_rays.svg"));
  light.AddComponent<RotatScript>();  // turns a degree a frame, also while the game is frozen
  light.SetActive(false);
  popup.lightEffect = light;
  popup.tTittle = CreateTitle(panel, kPanelSize, "");
  BuildResultStars(panel, popup);
  popup.starInstanceEffectPrefap = play_templates::StarBurst();
  CreateCaption(panel, {0, 100}, texts::Get("result.score"));
  popup.tScore = CreateLabel("Score", panel, {0, 40}, {600, 80}, kValueFont, "0");
  CreateCaption(panel, {0, -30}, texts::Get("result.best"));
  popup.tBest = CreateLabel("Best", panel, {0, -90}, {600, 80}, kValueFont, "0");
  popup.tCoin = CreateCoinCount("Coins", panel, {0, -190});
  // The note keeps its fixed text and is shown or hidden as a whole, so the popup is given its
  // object and not its Text.
  Text& savingOff = CreateLabel("SavingOff", panel, {0, -262}, {720, 50}, kNoteFont,
                                texts::Get("result.saving_off"));
  savingOff.object().SetActive(false);
  popup.savingOff = savingOff.object();
  Button& menu = CreateRoundButton("BMenu", panel, {-250, -350}, "button_home");
  OnPressOf(menu, popup, [](WinLosePopup& p) { p.GotoMenu(); });
  WideButton play =
      CreateWideButton("BPlay", panel, {0, -350}, texts::Get("result.continue"), {300, 116});
  // The label is handed over apart from the button, so the popup can change the wording without
  // touching the press handler.
  popup.tBPlayText = play.label;
  OnPressOf(play.button, popup, [](WinLosePopup& p) { p.GotoNextLevel(); });
  Button& replay = CreateRoundButton("BReplay", panel, {250, -350}, "button_replay");
  OnPressOf(replay, popup, [](WinLosePopup& p) { p.Replay(); });
  parts.resultPopup = object;
}

// ---- Pause popup ---------------------------------------------------------------------------

// A switch's button shows the state the switch is in now.
void ShowSwitch(Button& button, const Sprite* state) {
  // A null state leaves the picture the button was created with, which is "sound_on" or
  // "music_on".
  if (state) button.object().GetComponent<Image>()->sprite(state);
}

void BuildPausePopup(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& object = CreatePopup("PausePopup", canvas);
  auto& popup = object.AddComponent<PausePopup>();
  // Three rows of buttons, all inside the panel's inner card (which starts 0.28 of the panel's
  // height below its top edge).
  constexpr Vec2 kPausePanelSize{800, 700};
  // The top edge is 350 above the centre, so the card begins at 350 - 0.28 * 700 = 154. The rows
  // at 85, -55 and -205 lie below that, and the lowest buttons, 110 in size, end at -260, clear of
  // the bottom edge at -350. Recheck these sums when the panel height or a row changes.
  SceneObject& panel = CreatePanel(object, kPausePanelSize, "panel_small");
  CreateTitle(panel, kPausePanelSize, texts::Get("pause.title"));
  WideButton resume = CreateWideButton("BResume", panel, {0, 85}, texts::Get("pause.resume"));
  OnPressOf(resume.button, popup, [](PausePopup& p) { p.Close(); });
  Button& replay = CreateRoundButton("BReplay", panel, {-180, -55}, "button_replay");
  OnPressOf(replay, popup, [](PausePopup& p) { p.Replay(); });
  Button& levels = CreateRoundButton("BLevels", panel, {0, -55}, "button_levels");
  OnPressOf(levels, popup, [](PausePopup& p) { p.Next(); });
  Button& home = CreateRoundButton("BHome", panel, {180, -55}, "button_home");
  OnPressOf(home, popup, [](PausePopup& p) { p.GotoMenu(); });
  Button& sound = CreateRoundButton("BSound", panel, {-90, -205}, "sound_on", 110);
  // Read once, while the popup is built. BuildPlayScene therefore creates the sound manager first;
  // without one, the state passed is null.
  ShowSwitch(sound, SoundManager::instance ? SoundManager::instance->GetSoundStatus() : nullptr);
  // The handler is given only the popup, but ChangeSoundStatus also needs the button that was
  // pressed, so the lambda carries a handle to it. The music button does the same.
  OnPressOf(sound, popup, [handle = Handle<Button>(&sound)](PausePopup& p) {
    p.ChangeSoundStatus(handle.get());
  });
  Button& music = CreateRoundButton("BMusic", panel, {90, -205}, "music_on", 110);
  ShowSwitch(music, SoundManager::instance ? SoundManager::instance->GetMusicStatus() : nullptr);
  OnPressOf(music, popup, [handle = Handle<Button>(&music)](PausePopup& p) {
    p.ChangeMusicStatus(handle.get());
  });
  parts.pausePopup = object;
}

// ---- Out-of-balls offer and exit dialog ----------------------------------------------------

void BuildOutOfBalls(SceneObject& canvas, PlayPopupParts& parts) {
  // This popup has no component of its own. Its title, coin count and gift line leave through
  // parts for other code to fill, and its two buttons go to the level controller.
  SceneObject& object = CreatePopup("OutOffBall", canvas);
  SceneObject& panel = CreatePanel(object, kSmallPanelSize, "panel_small");
  parts.outOfBallsTitle = CreateTitle(panel, kSmallPanelSize, texts::Get("out_of_balls.title"));
  // All inside the panel's inner card (from 134 above the centre to 246 below).
  CreateCaption(panel, {0, 100}, texts::Get("out_of_balls.your_coins"));
  parts.outOfBallsCoins = CreateCoinCount("Coins", panel, {0, 40});
  parts.outOfBallsGift = CreateLabel("Gift", panel, {0, -40}, {600, 70}, kValueFont, "");
  // The "50" is only the button's text. The press passes no amount to BuyMoreBall, so editing this
  // string does not change what is charged.
  WideButton buy = CreateWideButton("BBuy", panel, {0, -150}, "50", {300, 116});
  // A child of the button, so it moves and hides with it. The coin spans -125 to -55 across a
  // button that begins at -150, which keeps it left of the centred price.
  SceneObject& price = CreateWidget("Coin", buy.button.object(), kCentre, {-90, 6}, {70, 70});
  AddImage(price, UiArt("coin"));
  OnPress(buy.button, [](LevelControl& lc) { lc.BuyMoreBall(); });
  Button& close = CreateRoundButton("BClose", panel, {340, 250}, "button_close", kCloseButton);
  OnPress(close, [](LevelControl& lc) { lc.CloseOutOffBall(); });
  parts.outOfBalls = object;
}

// Both answers go to the level controller, so this dialog needs no component, and only its root
// object is handed on through parts.
void BuildExitDialog(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& object = CreatePopup("ExitDilog", canvas);
  SceneObject& panel = CreatePanel(object, kSmallPanelSize, "panel_small");
  CreateTitle(panel, kSmallPanelSize, texts::Get("exit.title"));
  CreateCaption(panel, {0, 60}, texts::Get("exit.ask"));
  WideButton yes =
      CreateWideButton("BYes", panel, {-180, -130}, texts::Get("common.yes"), {300, 116});
  OnPress(yes.button, [](LevelControl& lc) { lc.EXityes(); });
  WideButton no = CreateWideButton("BNo", panel, {180, -130}, texts::Get("common.no"), {300, 116});
  OnPress(no.button, [](LevelControl& lc) { lc.ExitNo(); });
  parts.exitDialog = object;
}

// ---- Shops ---------------------------------------------------------------------------------

void BuildBoosterShop(SceneObject& canvas, PlayPopupParts& parts) {
  SceneObject& object = CreatePopup("ShopPanel", canvas);
  auto& shop = object.AddComponent<ShopControl>();
  SceneObject& panel = CreatePanel(object, kPanelSize, "panel");
  CreateTitle(panel, kPanelSize, texts::Get("shop.title"));
  shop.tCoinValue = CreateCoinCount("Coins", panel, {0, 310});
  // This array and the four after it are parallel: index 0 is lightning, 1 the bomb and 2 the
  // colour booster in each. A booster that is moved or added has to change in all five, or a row
  // would show one booster and buy another.
  constexpr const char* kArt[3] = {"booster_lightning", "booster_bomb", "booster_colour"};
  // Display text only: the buy methods take no argument, so a price changed here alters the label
  // and nothing else.
  constexpr const char* kPrice[3] = {"150", "150", "100"};
  constexpr const char* kBuyName[3] = {"BBuyElectric", "BBuyBomb", "BBuyColor"};
  // Pointers to the shop's own handle fields, so that the loop can store each row's count label in
  // the right one.
  Handle<Text>* counts[3] = {&shop.tElectricNum, &shop.tBombNum, &shop.tColorNum};
  using Buy = void (ShopControl::*)();
  constexpr Buy kBuy[3] = {&ShopControl::BuyElectric, &ShopControl::BuyBomb,
                           &ShopControl::BuyColor};
  for (size_t i = 0; i < 3; ++i) {
    // The rows are 150 apart, at y = 170, 20 and -130.
    const float y = 170 - 150 * static_cast<float>(i);
    SceneObject& icon = CreateWidget("Booster", panel, kCentre, {-270, y}, {120, 120});
    AddImage(icon, UiArt(kArt[i]));
    *counts[i] = CreateLabel("Count", panel, {-160, y - 30}, {90, 60}, kCaptionFont, "0");
    SceneObject& coin = CreateWidget("Coin", panel, kCentre, {-20, y}, {70, 70});
    AddImage(coin, UiArt("coin"));
    CreateLabel("Price", panel, {70, y}, {130, 70}, kValueFont - 6, kPrice[i]);
    Button& buy = CreateRoundButton(kBuyName[i], panel, {250, y}, "button_plus", 110);
    // The member pointer is copied into the lambda because i and kBuy belong to the build and are
    // gone by the time of a press.
    OnPressOf(buy, shop, [call = kBuy[i]](ShopControl& s) { (s.*call)(); });
  }
  WideButton coins =
      CreateWideButton("BCoins", panel, {-190, -330}, texts::Get("shop.coins"), {320, 116});
  OnPressOf(coins.button, shop, [](ShopControl& s) { s.BuyCoin(); });
  WideButton free =
      CreateWideButton("BFreeCoins", panel, {190, -330}, texts::Get("shop.free"), {320, 116});
  OnPressOf(free.button, shop, [](ShopControl& s) { s.GetMoreFreeCoins(); });
  Button& close = CreateRoundButton("BClose", panel, {340, 440}, "button_close", kCloseButton);
  OnPressOf(close, shop, [](ShopControl& s) { s.Close(); });
  parts.boosterShop = object;
}

void BuildCoinShop(SceneObject& canvas, PlayPopupParts& parts) {
  parts.coinShop = BuildCoinShopPanel(canvas);
}
}  // namespace

// Builds every popup while it is active and hides them together at the end. Creation order is also
// drawing order on the shared canvas, so moving a call changes which popup covers which.
PlayPopupParts BuildPlayPopups() {
  PlayPopupParts parts;
  SceneObject& canvas = SceneObject::Create("PopupCanvas");
  canvas.AddComponent<Canvas>().sortingOrder(kPopupOrder);
  BuildResultBanner(canvas, parts);
  BuildResultPopup(canvas, parts);
  BuildPausePopup(canvas, parts);
  // Has to run before the free-coins panel is attached below, because that line reaches the
  // ShopControl through parts.boosterShop.
  BuildBoosterShop(canvas, parts);
  BuildOutOfBalls(canvas, parts);
  BuildCoinShop(canvas, parts);  // over the booster shop and the offer, which open it
  // The free-coins panel, over the booster shop that opens it.
  parts.boosterShop->GetComponent<ShopControl>()->getFreeCoins = BuildFreeCoinsPanel(canvas);
  BuildExitDialog(canvas, parts);  // over everything: the back key opens it anywhere
  // The rating popup and the free-coins panel are not in this list, so their starting state is
  // whatever their own builders leave. A new popup with a handle in parts needs an entry here to
  // start hidden.
  for (const Handle<SceneObject>& popup :
       {parts.resultBanner, parts.resultPopup, parts.pausePopup, parts.boosterShop,
        parts.outOfBalls, parts.coinShop, parts.exitDialog}) {
    // There is no null check, so each builder above must have set its handle in parts.
    popup->SetActive(false);
  }
  return parts;
}

}  // namespace scenes
