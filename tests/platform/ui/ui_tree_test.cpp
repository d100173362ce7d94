/*
 * Checks the order in which UI elements are listed and which button a press reaches.
 * ui_tree::Collect() gives one flat list over the canvases, and ui_tree::HitTest() searches such a
 * list, so drawing order and press order stay tied together. Names() reduces a list to object
 * names, which makes the order easy to compare.
 */
#include "platform/ui/ui_tree.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "support/ui_fixture.h"

namespace {

std::vector<std::string> Names(const std::vector<UiElement>& elements) {
  std::vector<std::string> names;
  for (const UiElement& e : elements) names.push_back(e.object->name());
  return names;
}

TEST(UiTree, ListsCanvasesBySortingOrderAndEachTreeParentsFirst) {
  UiFixture ui;
  ui.canvas().sortingOrder(5);
  SceneObject& popupRoot = ui.engine().world().CreateObject("Popup");
  popupRoot.AddComponent<Canvas>().sortingOrder(10);
  // Created last but sorted first, so creation order cannot pass for sorting order.
  SceneObject& hudRoot = ui.engine().world().CreateObject("Hud");
  hudRoot.AddComponent<Canvas>().sortingOrder(-1);

  UiRect& panel = ui.AddRect("panel", {}, {100, 100});
  ui.AddRect("label", {}, {10, 10}, &panel.object());
  // A sibling of the panel: listing level by level would put it before the label.
  ui.AddRect("footer", {}, {10, 10});
  ui.AddRect("score", {}, {10, 10}, &hudRoot);
  ui.AddRect("window", {}, {10, 10}, &popupRoot);
  UiRect& hidden = ui.AddRect("hidden", {}, {10, 10});
  hidden.object().SetActive(false);

  EXPECT_EQ(Names(ui_tree::Collect()),
            (std::vector<std::string>{"Hud", "score", "Canvas", "panel", "label", "footer", "Popup",
                                      "window"}));
  // One canvas listed into a list kept from frame to frame: each time its tree once.
  std::vector<UiElement> kept;
  // The second pass must replace the first one's entries; appending would list the canvas twice.
  for (int frame = 0; frame < 2; ++frame) ui_tree::CollectCanvas(ui.canvas(), kept);
  EXPECT_EQ(Names(kept), (std::vector<std::string>{"Canvas", "panel", "label", "footer"}));
}

TEST(UiTree, TheCanvasDrawnLastTakesThePressWhereButtonsOverlap) {
  UiFixture ui;
  SceneObject& popupRoot = ui.engine().world().CreateObject("Popup");
  popupRoot.AddComponent<Canvas>().sortingOrder(10);
  UiRect& popupButton = ui.AddRect("close", {}, {200, 200}, &popupRoot);
  popupButton.object().AddComponent<Button>();
  UiRect& hudButton = ui.AddRect("pause", {}, {200, 200});  // created later, lower canvas
  hudButton.object().AddComponent<Button>();
  ui.Frame();
  // Both buttons cover 220..320 by 430..530 pixels, so the point lies in each and the sorting
  // order decides.
  EXPECT_EQ(ui_tree::HitTest(ui_tree::Collect(), {270, 480}), &popupButton.object());
  EXPECT_EQ(ui_tree::HitTest(ui_tree::Collect(), {10, 10}), nullptr);
}

}  // namespace
