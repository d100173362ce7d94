/*
 * Lays out the free-coins panel and hands its widgets to GetFreeCoinControl. BuildEntry is the one
 * row layout, used at once for the fixed watch-video row and, through a template, for the rows of
 * the list view. The control sits on the panel rather than on the dimmed root, and receives the
 * coin label, the list, the no-data note and the widgets of the fixed row. The root is returned
 * inactive.
 */
#include "scenes/free_coins_panel.h"

#include <string>

#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/core/template.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_kit.h"
#include "screens/get_free_coin_control.h"
#include "screens/get_free_coins_item.h"
#include "screens/list_view.h"
#include "services/ads/ad_calls.h"
#include "services/ads/ad_manager_video.h"

namespace scenes {
namespace {
using namespace widget_kit;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kPanelSize{960, 1300};
constexpr Vec2 kRowSize{860, 210};
constexpr float kWatchRowY = 260;
// Centre of the first list row: 260 - 210 - 10 = 40, which is one row height and a gap of 10 below
// the centre of the watch-video row.
constexpr float kListTop = kWatchRowY - kRowSize.y - 10;
constexpr float kListHeight = 700;
constexpr Color kTitleColour{1, 1, 1, 1};
constexpr Color kInkColour{0.3f, 0.18f, 0.42f, 1};
constexpr Color kRowColour{0.93f, 0.9f, 1, 1};

// One entry: icon, name, description and a button; `bGetCaption` is written on the button.
GetFreeCoinsItem& BuildEntry(SceneObject& row, const std::string& name,
                             const std::string& bGetCaption) {
  row.AddComponent<Image>().color(kRowColour);
  auto& entry = row.AddComponent<GetFreeCoinsItem>();
  SceneObject& icon = CreateWidget("Icon", row, kCentre, {-340, 0}, {150, 150});
  entry.itemIcon = &icon.AddComponent<Image>();
  entry.itemIcon->sprite(UiArt("coin"));
  entry.itemIcon->preserveAspect(true);
  entry.itemName = &AddPlainLabel(CreateWidget("Name", row, kCentre, {-20, 45}, {480, 70}), name,
                                  52, kInkColour);
  entry.itemDescription = &AddPlainLabel(
      CreateWidget("Description", row, kCentre, {-20, -45}, {480, 70}), "", 42, kInkColour);
  SceneObject& get = CreateWidget("BGet", row, kCentre, {310, 0}, {210, 120});
  // The press does nothing by itself; BuildWatchVideoEntry adds its own listener to the button
  // afterwards.
  entry.bGet = &AddCaptionedButton(get, UiArt("button_wide"), bGetCaption, [] {});
  // Looked up after the call above, which creates the caption found here.
  entry.bGetText = get.GetComponentInChildren<Text>();
  return entry;
}

void BuildWatchVideoEntry(SceneObject& panel, GetFreeCoinControl& control) {
  SceneObject& row =
      CreateWidget(GetFreeCoinsItem::kWatchVideoName, panel, kCentre, {0, kWatchRowY}, kRowSize);
  GetFreeCoinsItem& entry = BuildEntry(row, texts::Get("free_coins.watch_video"), "");
  entry.coin(AdManagervideo::kRewardCoins);
  entry.bGet->AddListener([] { ad_calls::ShowRewardedVideo(); });
  // The control's item refers to the same widgets as the entry, so a change made through either
  // one shows in this row.
  GetFreeCoinControl::Item placed;
  placed.itemIcon = entry.itemIcon;
  placed.itemName = entry.itemName;
  placed.itemDescription = entry.itemDescription;
  placed.buttonText = entry.bGetText;
  placed.button = entry.bGet;
  control.listItems.push_back(placed);
}

void BuildList(SceneObject& panel, GetFreeCoinControl& control) {
  // Added rows are centred on the content's top edge, one row pitch apart: the first sits right
  // under the watch-video entry.
  SceneObject& area = CreateWidget("ListView", panel, kCentre, {0, kListTop - kListHeight / 2},
                                   {kRowSize.x, kListHeight});
  // Starts without height. With anchor and pivot both on the top edge, the content grows downwards
  // when its height is set, and the first row keeps its place.
  SceneObject& content = CreateWidget("Content", area, {0.5f, 1}, {}, {kRowSize.x, 0});
  content.GetComponent<UiRect>()->pivot({0.5f, 1});
  auto& list = area.AddComponent<ListView>();
  list.content = content.GetComponent<UiRect>();
  // Runs on the root of each row made from the template. The rect is added before BuildEntry,
  // which places the row's widgets under that root.
  list.item = Template("FreeCoinsEntry", [](SceneObject& root) {
    root.AddComponent<UiRect>().sizeDelta(kRowSize);
    BuildEntry(root, "", texts::Get("free_coins.get"));
  });
  control.listView = list;
}
}  // namespace

SceneObject& BuildFreeCoinsPanel(SceneObject& canvas) {
  SceneObject& root = CreateBackdrop("GetFreeCoins", canvas);
  SceneObject& panel = CreateWidget("GetFreeCoinControl", root, kCentre, {}, kPanelSize);
  panel.AddComponent<Image>().sprite(UiArt("panel"));
  auto& control = panel.AddComponent<GetFreeCoinControl>();
  control.RateAppSpr = UiArt("star_on");
  // Narrower than the panel: a long title keeps clear of the close button.
  AddPlainLabel(CreateWidget("Title", panel, kCentre, {0, 560}, {600, 130}),
                texts::Get("free_coins.title"), 72, kTitleColour);
  CreateWidget("Coin", panel, kCentre, {-110, 430}, {100, 100})
      .AddComponent<Image>()
      .sprite(UiArt("coin"));
  control.tCoinValue = &AddPlainLabel(
      CreateWidget("TCoinValue", panel, kCentre, {60, 430}, {220, 90}), "0", 60, kInkColour);
  // Its left edge lies at 390 - 55 = 335, clear of the title's right edge at 300.
  SceneObject& close = CreateWidget("BClose", panel, kCentre, {390, 560}, {110, 110});
  // The callback holds a handle and tests it on each press, so a press after the control is gone
  // does nothing.
  AddCaptionedButton(close, UiArt("button_round"), "X",
                     [panelHandle = Handle<GetFreeCoinControl>(control)] {
                       if (panelHandle) panelHandle->Close();
                     });
  BuildWatchVideoEntry(panel, control);
  BuildList(panel, control);
  // Lies inside the list's area, so it starts hidden to keep from overlapping the rows.
  SceneObject& noData = CreateWidget("TNoData", panel, kCentre, {0, -100}, {800, 90});
  AddPlainLabel(noData, texts::Get("free_coins.none"), 48, kInkColour);
  noData.SetActive(false);
  control.tNoData = noData;
  root.SetActive(false);
  return root;
}
}  // namespace scenes
