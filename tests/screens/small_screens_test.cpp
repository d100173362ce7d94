// The list view, the rate popup, the list layout of the level selection, and how every screen
// fits the common phone shapes, a resized window and a lost focus.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/base/application.h"
#include "platform/base/screen.h"
#include "platform/core/template.h"
#include "platform/device/device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/ui_rect.h"
#include "scenes/world_map_layout.h"
#include "screen_walk.h"
#include "screens/avatar_walk.h"
#include "screens/button_level.h"
#include "screens/list_view.h"
#include "screens/map_generator.h"
#include "screens/rate_popup.h"
#include "screens/select_level_control.h"
#include "screens/select_level_popup.h"
#include "screens/world_camera_behaviour.h"

namespace {
// Builds a list view in code, without a game scene, and reads where its rows stand; a test can
// check the rows as soon as MakeList returns, with no frame stepped in between.
class ListViewTest : public EngineTest {
 protected:
  ListView& MakeList(int items) {
    SceneObject& canvas = world().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // The component is added before its count, content and row template are known, so the batch
    // stays open until all three are set. The rows must be there once EndBatch has run.
    world().BeginBatch();
    SceneObject& content = world().CreateObject("Content", &canvas);
    auto& rect = content.AddComponent<UiRect>();
    auto& list = world().CreateObject("List", &canvas).AddComponent<ListView>();
    list.numItem = items;
    list.content = rect;
    list.item = Template("Row", [](SceneObject& row) {
      row.AddComponent<UiRect>().sizeDelta({300, 90});
    });
    world().EndBatch();
    return list;
  }
  // Rows hang below the top edge of the content, so a lower row has a smaller, more negative
  // value.
  static float Y(const Handle<SceneObject>& item) {
    return item->GetComponent<UiRect>()->anchoredPosition().y;
  }
};

// The row template is 300 by 90 and the expected pitch 310 by 100, a gap of 10 each way. Three
// rows make the content 3 * 100 = 300 high, with centres at -50, -150 and -250.
TEST_F(ListViewTest, RowsStandOnePitchApartAndRemovingTheFirstMovesTheOthersUp) {
  ListView& list = MakeList(3);
  ASSERT_EQ(list.listItem.size(), 3u);
  EXPECT_EQ(list.itemHeight, 100);
  EXPECT_EQ(list.itemWidth, 310);
  EXPECT_EQ(list.content->sizeDelta(), (Vec2{310, 300}));
  EXPECT_EQ(list.content->pivot(), (Vec2{0.5f, 1}));
  const float second = Y(list.listItem[1]);
  const float third = Y(list.listItem[2]);
  EXPECT_EQ(Y(list.listItem[0]), -50);
  EXPECT_EQ(second, -150);
  // The rows that were second and third take positions 0 and 1, each 100 higher: -150 becomes -50
  // and -250 becomes -150.
  list.RemoveItemIndex(0);
  Step();
  ASSERT_EQ(list.listItem.size(), 2u);
  EXPECT_EQ(Y(list.listItem[0]), second + 100);
  EXPECT_EQ(Y(list.listItem[1]), third + 100);
  EXPECT_EQ(list.content->sizeDelta(), (Vec2{310, 200}));
  // Rows share the template's name, so this lookup would find the removed row if it were still in
  // the world.
  EXPECT_EQ(world().Find("Row"), list.listItem[0].get()) << "the removed row is gone";

  // Two rows are left, so position 5 is past the end, and the stranger was not made by the list.
  // Both calls must leave the rows alone and log a line each.
  list.RemoveItemIndex(5);
  list.RemoveItem(world().CreateObject("Stranger"));
  EXPECT_EQ(list.listItem.size(), 2u) << "positions and items outside the list are ignored";
  EXPECT_TRUE(Logged("list view: no item at position 5"));
  EXPECT_TRUE(Logged("list view: the item to remove is not in the list"));
}

// Rows added one by one start at 0, not at the -50 that the initial fill gives its first row. The
// pitch of 100 is the same, and the content still grows to 2 * 100.
TEST_F(ListViewTest, AddedItemsFollowOneAnotherFromTheTop) {
  ListView& list = MakeList(0);
  const SceneObject& first = list.AddItem();
  const SceneObject& second = list.AddItem();
  EXPECT_EQ(first.GetComponent<UiRect>()->anchoredPosition().y, 0);
  EXPECT_EQ(second.GetComponent<UiRect>()->anchoredPosition().y, -100);
  EXPECT_EQ(list.content->sizeDelta(), (Vec2{310, 200}));
}

// Runs the popup on a freshly loaded record and collects each address it asks the device to open,
// so no browser is started.
class RatePopupTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The record is static and outlives a test. It is reset here and again in TearDown, so a
    // rating recorded in one test is not seen by the next.
    GameManager::Reset();
    GameManager::LoadSavedData();
    Device::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The opener captures this fixture, so it has to be taken out before the fixture is destroyed.
    Device::SetUrlOpener(nullptr);
    EngineTest::TearDown();
    GameManager::Reset();
  }
  std::vector<std::string> opened;
};

TEST_F(RatePopupTest, RatingOffAndroidOpensNothingButRecordsItOnceAndCloses) {
  RatePopup& popup = world().CreateObject("RatePopup").AddComponent<RatePopup>();
  ASSERT_FALSE(RatePopup::AlreadyRated());
  popup.Rate();
  EXPECT_TRUE(opened.empty()) << "the store page opens on Android only";
  EXPECT_TRUE(RatePopup::AlreadyRated());
  EXPECT_FALSE(popup.object().activeSelf());
  // The first rating closed the popup. It is shown again so that the second call can be seen to do
  // nothing: it adds no second entry and does not even close the popup.
  popup.object().SetActive(true);
  popup.Rate();
  EXPECT_EQ(std::count(GameManager::dataSave->listPakagesInstalled.begin(),
                       GameManager::dataSave->listPakagesInstalled.end(), Device::applicationId()),
            1);
  EXPECT_TRUE(popup.object().activeSelf()) << "a second rating changes nothing";
  // Nothing is opened on this platform, so the address is checked directly against what the device
  // accepts.
  EXPECT_TRUE(Device::IsOpenableUrl(popup.storePageAndroid))
      << "the store page passes the allow-list";
}

TEST_F(RatePopupTest, NotNowClosesAndRecordsNothing) {
  RatePopup& popup = world().CreateObject("RatePopup").AddComponent<RatePopup>();
  popup.NotNow();
  EXPECT_FALSE(popup.object().activeSelf());
  EXPECT_FALSE(RatePopup::AlreadyRated());
}

TEST_F(ScreenWalkTest, TheListLayoutShowsLockStarsAndWalksTheAvatarToTheNextOpenLevel) {
  GameManager::LoadSavedData();
  // Levels 1 to 3 are open and 2 was chosen last, so level 3 should carry the sprite of the next
  // one to play and level 4 the lock. The record must be filled before the scene opens.
  GameManager::dataSave->levelMax = 3;
  GameManager::dataSave->lastLevel = 2;
  GameManager::dataSave->FindStage(1)->star = 2;
  Open("scn_selectLevelList");
  const auto& buttons = SelectLevelControl::instance->btLevel;
  ASSERT_EQ(buttons.size(), GameManager::dataDic.size());
  const ButtonLevel& one = *Find<ButtonLevel>("Level_1");
  EXPECT_TRUE(one.stars[0]->activeSelf() && one.stars[1]->activeSelf() &&
              !one.stars[2]->activeSelf());
  EXPECT_EQ(Find<Image>("Level_3")->sprite(),
            Find<ButtonLevel>("Level_3")->SpriteDic.at(ButtonLevel::SpriteType::PRE_PLAY));
  EXPECT_EQ(Find<Image>("Level_4")->sprite(),
            Find<ButtonLevel>("Level_4")->SpriteDic.at(ButtonLevel::SpriteType::LOCK));
  // A little over two seconds at 60 frames a second, enough for the avatar to finish its walk from
  // level 2 to level 3.
  Step(125);
  const AvatarWalk& avatar = *Find<AvatarWalk>("Avatar");
  EXPECT_EQ(avatar.position(), Vec3(Find<UiRect>("Level_3")->anchoredPosition()));

  Press("Level_4");
  EXPECT_FALSE(ActiveObject("SelectLevelPopup")) << "locked";
  // Choosing an open level puts the avatar on it at once: only the two frames of the press pass
  // before its position is compared, far fewer than a walk takes.
  Press("Level_2");
  ASSERT_TRUE(ActiveObject("SelectLevelPopup"));
  EXPECT_EQ(GameManager::dataSave->lastLevel, 2);
  EXPECT_EQ(avatar.position(), Vec3(Find<UiRect>("Level_2")->anchoredPosition()));
  Press("BClose");
  Press("BBack");
  // The home scene has to come up within about half a second of the press.
  EXPECT_TRUE(RunUntilScene("scn_home", 31));
}

// A button is active while its depth in the content lies strictly between 200 and 1500 below
// the content's scroll position, checked at both edges.
TEST_F(ScreenWalkTest, TheListLayoutKeepsOnlyButtonsNearTheViewActive) {
  Open("scn_selectLevelList");
  SelectLevelControl& list = *SelectLevelControl::instance;
  const ButtonLevel& probe = *Find<ButtonLevel>("Level_10");
  // Buttons lie at negative heights in the content, so the sign is turned to get a depth that can
  // be compared with the scroll.
  const float depth = -probe.Y;
  struct ScrollCase {
    float scroll;
    bool probeShown;
  };
  // What counts is depth minus scroll. Scrolling to depth - 200 leaves exactly 200, which is
  // hidden, and depth - 201 leaves 201, which is shown; 1500 and 1499 test the far edge alike. The
  // last case leaves -100, a button already scrolled past.
  const ScrollCase cases[] = {{0, depth > 200 && depth < 1500},
                              {depth - 200, false},
                              {depth - 201, true},
                              {depth - 1500, false},
                              {depth - 1499, true},
                              {depth + 100, false}};
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.scroll);
    list.contentRect->anchoredPosition({list.contentRect->anchoredPosition().x, c.scroll});
    Step();
    EXPECT_EQ(probe.object().activeSelf(), c.probeShown);
    // The same rule is worked out for every button, so a scroll that is right for the probe but
    // wrong for its neighbours also fails.
    for (const Handle<ButtonLevel>& button : list.btLevel) {
      const float d = -button->Y;
      EXPECT_EQ(button->object().activeSelf(), c.scroll + 200 < d && d < c.scroll + 1500)
          << button->level;
    }
  }
}

struct Shape {
  int width;
  int height;
  const char* name;
};
constexpr Shape kShapes[] = {{1080, 1920, "9:16"}, {900, 1950, "9:19.5"}, {1200, 1600, "3:4"}};

// Every active widget of the scene that takes presses lies wholly on the screen.
void ExpectButtonsOnScreen(World& world) {
  for (const auto& object : world.objects()) {
    const Button* button = object->GetComponent<Button>();
    if (!button || !object->activeInHierarchy()) continue;
    const ScreenRect r = object->GetComponent<UiRect>()->screenRect();
    // Half a pixel of tolerance on each side allows for rounding in the layout.
    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f &&
                r.x + r.width <= static_cast<float>(Screen::width()) + 0.5f &&
                r.y + r.height <= static_cast<float>(Screen::height()) + 0.5f)
        << object->name();
  }
}

TEST_F(ScreenWalkTest, EveryScreenFitsTheCommonPhoneShapes) {
  for (const Shape shape : kShapes) {
    SCOPED_TRACE(shape.name);
    // The size is set before the scene loads, so this covers the first layout; the resize tests
    // below change it under a scene that is already open.
    Screen::SetSize(shape.width, shape.height);
    for (const char* scene :
         {"scn_loading", "scn_home", "scn_selectLevel", "scn_selectLevelList"}) {
      SCOPED_TRACE(scene);
      Open(scene);
      ExpectButtonsOnScreen(world());
    }
    Open("scn_selectLevel");
    const Camera& camera = *Camera::main();
    // The unscaled map width over 100 is in world units. Times the map's scale it must equal the
    // view's width, which is twice the camera's half height times the aspect.
    const float mapWidth =
        world_map_layout::kBaseWidth / 100 * world().Find("WorldMap")->transform().localScale().x;
    EXPECT_NEAR(mapWidth, 2 * camera.orthographicSize() * camera.aspect(), 1e-3f)
        << "the map spans the screen's width";
  }
  // The screen size is shared state, and the map resize test below reckons with a width of 540.
  Screen::SetSize(540, 960);
}

TEST_F(ScreenWalkTest, AResizedWindowKeepsTheHomeBackgroundOverTheWholeView) {
  Open("scn_home");
  const SpriteRenderer& background = *world().Find("Background")->GetComponent<SpriteRenderer>();
  for (const Shape shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Screen::SetSize(shape.width, shape.height);
    Step();
    const Camera& camera = *Camera::main();
    const Bounds box = background.bounds();
    // The background may reach beyond the view but must not leave a gap, so this is a lower bound
    // and not an equality.
    EXPECT_GE(box.size.x + 1e-3f, 2 * camera.orthographicSize() * camera.aspect());
    EXPECT_GE(box.size.y + 1e-3f, 2 * camera.orthographicSize());
    ExpectButtonsOnScreen(world());
  }
  Screen::SetSize(540, 960);
}

TEST_F(ScreenWalkTest, AResizedWindowLaysTheMapOutAgain) {
  Open("scn_selectLevel");
  Step(5);
  const SceneObject& map = *world().Find("WorldMap");
  const float before = map.transform().localScale().x;
  Screen::SetSize(720, 960);
  Step(2);
  const float after = map.transform().localScale().x;
  // Only the width changes, from 540 to 720, so the map grows by 4/3 while the world height of one
  // pixel stays half the camera height over 960.
  EXPECT_NEAR(after / before, 720.0f / 540.0f, 1e-4f);
  const WorldCameraBehaviour& view = *Camera::main()->object().GetComponent<WorldCameraBehaviour>();
  EXPECT_NEAR(view.uiworldRatio, world_map_layout::kCameraHalfHeight / 960, 1e-6f);
  EXPECT_GE(view.targetPosition.y, world_map_layout::kCameraHalfHeight - 1e-4f);
  Screen::SetSize(540, 960);
}

TEST_F(ScreenWalkTest, LosingFocusPausesEveryScreenAndFocusBringsItBack) {
  for (const char* scene : {"scn_loading", "scn_home", "scn_selectLevel"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    Step();
    // No frame is stepped between the focus change and the check, so the time scale has to change
    // within the call itself.
    Application::SetFocused(false);
    EXPECT_EQ(Time::timeScale(), 0);
    Application::SetFocused(true);
    EXPECT_EQ(Time::timeScale(), 1);
  }
  Application::SetFocused(false);
  Open("scn_home");  // a scene that comes up while the game is away stays paused
  Step(2);
  EXPECT_EQ(Time::timeScale(), 0);
  Application::SetFocused(true);
  EXPECT_EQ(Time::timeScale(), 1);
}
}  // namespace
