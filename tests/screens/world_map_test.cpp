// The world map of the level selection: buttons, the avatar, the camera and the popup.

#include <gtest/gtest.h>

#include "platform/base/screen.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "scenes/world_map_layout.h"
#include "screen_walk.h"
#include "screens/avatar_walk.h"
#include "screens/level_btn.h"
#include "screens/map_generator.h"
#include "screens/select_level_controler.h"
#include "screens/select_level_popup.h"
#include "screens/world_camera_behaviour.h"

namespace {
// Opens the map on a chosen record and gives the tests short ways to reach its buttons, avatar and
// camera. Set the record up first and open the map afterwards, because the scene lays itself out
// from the record as it loads.
class WorldMapTest : public ScreenWalkTest {
 protected:
  // The map on a record with these levels open and this one chosen last.
  void OpenMap(int levelMax, int lastLevel) {
    // A record that is already loaded is kept, so a test can store stars and scores before calling
    // this. Loading again here could discard them.
    if (!GameManager::dataSave) GameManager::LoadSavedData();
    GameManager::dataSave->levelMax = levelMax;
    GameManager::dataSave->lastLevel = lastLevel;
    Open("scn_selectLevel");
  }
  // The result is dereferenced unchecked, so the level must have an active button on the map.
  SceneObject& Button(int level) { return *world().Find("level_" + std::to_string(level)); }
  // The sprite tells a button's state: in the tests below sprBtn[0] is a passed level, sprBtn[1]
  // the newest open one and sprBtn[2] a locked one.
  const Sprite* ButtonSprite(int level) {
    return Button(level).GetComponent<SpriteRenderer>()->sprite();
  }
  // The avatar stands one world unit above the button of its level.
  Vec3 AboveButton(int level) { return Button(level).transform().position() + Vec3{0, 1, 0}; }
  Vec3 AvatarAt() { return world().Find("Avatar")->transform().position(); }
  WorldCameraBehaviour& View() {
    return *Camera::main()->object().GetComponent<WorldCameraBehaviour>();
  }
  // This is where the camera is now. It eases towards the view's targetPosition, so tests step
  // some frames after a drag before they compare it.
  float CameraY() { return Camera::main()->transform().position().y; }

  // A drag over `frames` frames from one screen pixel to another.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Input::FeedPointerDown(from);
    Step();
    // The last move lands exactly on the end point, so the release adds no movement of its own.
    for (int i = 1; i <= frames; ++i) {
      Input::FeedPointerMove(from +
                             (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Step();
    }
    Input::FeedPointerUp(to);
    Step();
  }
  // A point on the map's edge, away from the path.
  Vec2 EmptyMap(float heightShare) {
    // At a width of 540 this is 21.6 pixels from the left edge. The height share counts from the
    // top: going from 0.2 to 0.6 moves the finger down.
    return {static_cast<float>(Screen::width()) * 0.04f,
            static_cast<float>(Screen::height()) * heightShare};
  }
  // Reads the saved text itself and not the record in memory, so a test can tell whether a choice
  // was really written.
  std::string StoredRecord() { return KeyValueStore::instance().GetString(GameManager::kSaveKey); }
};

TEST_F(WorldMapTest, ANewRecordShowsLevelOneAsNewestEveryOtherLockedAndTheAvatarStays) {
  OpenMap(1, 1);
  const SelectLevelControler& map = *SelectLevelControler::instance;
  EXPECT_EQ(ButtonSprite(1), map.sprBtn[1]);
  for (const auto& [level, data] : GameManager::dataDic) {
    if (level == 1) continue;
    EXPECT_EQ(ButtonSprite(level), map.sprBtn[2]) << level;
    EXPECT_FALSE(Button(level).transform().Find("Number")->object().activeSelf()) << level;
  }
  EXPECT_FALSE(ActiveObject("Avatar")) << "the avatar appears after half a second";
  // Opening ran one frame, so this is about two thirds of a second, past the half second the
  // avatar waits.
  Step(40);
  ASSERT_TRUE(ActiveObject("Avatar"));
  // Two and a half seconds is longer than a whole walk. An avatar that wrongly set out for level 2
  // would have left level 1 by now.
  Step(150);
  EXPECT_NEAR(Vec3::Distance(AvatarAt(), AboveButton(1)), 0, 1e-4f);
  EXPECT_NEAR(Vec3::Distance(world().Find("LightRing")->transform().position(),
                             Button(1).transform().position()),
              0, 1e-4f);
}

TEST_F(WorldMapTest, AfterTheNewestLevelIsWonTheAvatarWalksToTheNextInTwoSeconds) {
  GameManager::LoadSavedData();
  // Gives levels 1 to 4 the star counts 1, 2, 3 and 0, so each possible count is shown once.
  for (int level = 1; level <= 4; ++level)
    GameManager::dataSave->FindStage(level)->star = level % 4;
  OpenMap(5, 4);
  const SelectLevelControler& map = *SelectLevelControler::instance;
  EXPECT_EQ(ButtonSprite(4), map.sprBtn[0]);
  EXPECT_EQ(ButtonSprite(5), map.sprBtn[1]) << "the won level's successor is open";
  EXPECT_EQ(ButtonSprite(6), map.sprBtn[2]);
  for (int level = 1; level <= 4; ++level) {
    const auto stars = Button(level).GetComponent<LevelBtn>()->stars;
    int shown = 0;
    for (const auto& star : stars) shown += star->activeSelf();
    EXPECT_EQ(shown, level % 4) << "stars of level " << level;
  }
  Step(30);  // the walk starts
  EXPECT_NEAR(Vec3::Distance(AvatarAt(), AboveButton(4)), 0, 0.05f);
  // The walk takes two seconds, so 60 frames bring the avatar to the midpoint between the buttons.
  // The 61 frames further down complete it, with one to spare.
  Step(60);
  const Vec3 halfway = Vec3::Lerp(AboveButton(4), AboveButton(5), 0.5f);
  EXPECT_NEAR(Vec3::Distance(AvatarAt(), halfway), 0, 0.05f) << "halfway after one second";
  Step(61);
  EXPECT_NEAR(Vec3::Distance(AvatarAt(), AboveButton(5)), 0, 1e-4f);
}

TEST_F(WorldMapTest, AfterAReplayOfAnOldLevelTheAvatarWalksToTheOneAfterIt) {
  // Level 3 was played again while 10 are open. The avatar goes to 4, the level after the one
  // played, and not to the newest.
  OpenMap(10, 3);
  Step(30 + 121);
  EXPECT_NEAR(Vec3::Distance(AvatarAt(), AboveButton(4)), 0, 1e-4f);
}

TEST_F(WorldMapTest, ALockedLevelOrAnyLevelUnderTheOpenPopupStartsNothingAndSavesNothing) {
  OpenMap(2, 1);
  Step(40);
  // The stored text is kept to show that tapping a locked level writes nothing, and later that
  // choosing an open one does.
  const std::string stored = StoredRecord();
  TapWorld(Button(3).transform().position());
  EXPECT_FALSE(ActiveObject("SelectLevelPopup")) << "level 3 is locked";
  EXPECT_EQ(GameManager::dataSave->lastLevel, 1);
  EXPECT_EQ(StoredRecord(), stored);

  // Level 1 was already the last one chosen, so lastLevel stays 1. If the tap on level 2 got
  // through the popup, the value would change to 2 and show it.
  TapWorld(Button(1).transform().position());
  ASSERT_TRUE(ActiveObject("SelectLevelPopup"));
  EXPECT_EQ(GameManager::dataSave->lastLevel, 1);
  TapWorld(Button(2).transform().position());  // under the popup's dim
  EXPECT_EQ(GameManager::dataSave->lastLevel, 1);
  EXPECT_EQ(SelectLevelControler::instance->selectLevelPopupScript->level, 1);

  Press("BClose");
  // The same tap that the popup blocked now counts, which shows that the popup stopped it and not
  // a missed position.
  TapWorld(Button(2).transform().position());
  EXPECT_EQ(GameManager::dataSave->lastLevel, 2) << "an open level is chosen";
  EXPECT_NE(StoredRecord(), stored) << "and the choice is saved at once";
  // Only the frames of the tap have passed, so the avatar was placed on the level directly and did
  // not walk there.
  EXPECT_NEAR(Vec3::Distance(AvatarAt(), AboveButton(2)), 0, 1e-4f);
}

TEST_F(WorldMapTest, TheMissionTextFollowsTheLevelsMission) {
  OpenMap(1000, 1);  // every level open
  Step(40);
  for (const auto& [level, data] : GameManager::dataDic) {
    SCOPED_TRACE(level);
    TapWorld(Button(level).transform().position());
    ASSERT_TRUE(ActiveObject("SelectLevelPopup"));
    EXPECT_EQ(Find<Text>("TTarget")->text(), SelectLevelPopup::MissionText(data.missionId));
    EXPECT_EQ(Find<Text>("Title")->text(), "Level " + std::to_string(level));
    Press("BClose");
    // Keep the next button on screen.
    View().targetPosition = {0, Button(level).transform().position().y, -10};
    // Gives the camera time to ease to its new target. A tap goes to the pixel where the button is
    // drawn, so the next level has to be in view first.
    Step(30);
  }
  EXPECT_EQ(SelectLevelPopup::MissionText(3), "") << "endless has no mission line";
  EXPECT_EQ(SelectLevelPopup::MissionText(5), "Time Attack");
}

// The popup shows the stored stars (a count outside 0 to 3 leaves the last ones) and, once the
// level has a score, the best one.
TEST_F(WorldMapTest, TheLevelPopupShowsTheLevelsStarsAndBestScore) {
  struct StageCase {
    int level;
    int star;
    int bestScore;
    int starsShown;
    const char* best;
  };
  // The order of the rows matters. Level 4 leaves three stars showing, and the counts 4 and -1
  // after it are out of range, so those three must remain. A best score of 0 gives an empty line,
  // and 1 is the smallest that shows.
  const StageCase cases[] = {{1, 0, 0, 0, ""},
                             {2, 1, 1, 1, "Best 1"},
                             {3, 2, 4321, 2, "Best 4321"},
                             {4, 3, 90000, 3, "Best 90000"},
                             {5, 4, 0, 3, ""},
                             {6, -1, 0, 3, ""}};
  GameManager::LoadSavedData();
  // The stored stage takes the best score first and the stars second, the reverse of the order in
  // StageCase.
  for (const StageCase& c : cases)
    *GameManager::dataSave->FindStage(c.level) = {c.bestScore, c.star};
  OpenMap(1000, 1);
  Step(40);
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.level);
    TapWorld(Button(c.level).transform().position());
    ASSERT_TRUE(ActiveObject("SelectLevelPopup"));
    int shown = 0;
    for (const auto& star : SelectLevelControler::instance->selectLevelPopupScript->stars)
      shown += star->activeSelf();
    EXPECT_EQ(shown, c.starsShown);
    EXPECT_EQ(Find<Text>("TBest")->text(), c.best);
    Press("BClose");
    View().targetPosition = {0, Button(c.level).transform().position().y, -10};
    Step(30);
  }
}

TEST_F(WorldMapTest, DigitsAreCentredOnTheButton) {
  GameManager::LoadSavedData();
  // Three levels, one for each number of digits, replace the game's own before the scene builds
  // its buttons. The record is padded to 130 stages to cover level 123, and levelMax is 200 so
  // that all three are open and show their numbers.
  GameManager::dataDic = {{1, {}}, {12, {}}, {123, {}}};
  GameManager::dataSave->PadStages(130);
  OpenMap(200, 1);
  const SelectLevelControler& map = *SelectLevelControler::instance;
  // The number moves left by 0.15 for each digit after the first: 0 for 1, 0.15 for 12 and 2 *
  // 0.15 = 0.3 for 123.
  for (const auto& [level, x] : {std::pair{1, 0.0f}, {12, -0.15f}, {123, -0.3f}}) {
    const LevelBtn& button = *Button(level).GetComponent<LevelBtn>();
    EXPECT_NEAR(button.number->transform().localPosition().x, x, 1e-5f) << level;
    const std::string digits = std::to_string(level);
    // A button has four digit slots filled from the left, and the slots left over must be
    // inactive. For 12, slots 0 and 1 show the sprites of 1 and 2.
    for (size_t i = 0; i < 4; ++i) {
      ASSERT_EQ(button.numbers[i]->activeSelf(), i < digits.size()) << level << " digit " << i;
      if (i < digits.size()) {
        EXPECT_EQ(button.numbers[i]->GetComponent<SpriteRenderer>()->sprite(),
                  map.sprNumber[static_cast<size_t>(digits[i] - '0')]);
      }
    }
  }
}

TEST_F(WorldMapTest, ADragOnEmptyMapScrollsItButNotFromAButtonNorWhilePausedNorPastTheTop) {
  OpenMap(12, 1);
  Step(40);
  const float bottom = CameraY();
  // Taken before the drag, as the pixel of a button depends on where the camera stands.
  const Vec2 onButton = Camera::main()->WorldToScreenPoint(Button(1).transform().position());
  Drag(onButton, onButton + Vec2{0, 200});
  Step(30);
  EXPECT_NEAR(CameraY(), bottom, 1e-4f) << "a drag that starts on a button does not scroll";
  EXPECT_FALSE(ActiveObject("SelectLevelPopup")) << "nor opens the level when released elsewhere";

  const ScreenRect back = world().Find("BBack")->GetComponent<UiRect>()->screenRect();
  Drag({back.x + back.width / 2, back.y + back.height / 2}, EmptyMap(0.6f));
  Step(30);
  EXPECT_NEAR(CameraY(), bottom, 1e-4f) << "nor one that starts on the interface";
  EXPECT_EQ(world().sceneName(), "scn_selectLevel") << "and the slid-off back press did nothing";

  Drag(EmptyMap(0.2f), EmptyMap(0.6f));
  Step(30);
  const float moved = CameraY() - bottom;
  // The finger crosses 0.4 of the screen's height, and the view is twice the half height tall, so
  // the camera should rise by 0.4 of that.
  const float fingerWorld = 0.4f * 2 * world_map_layout::kCameraHalfHeight;
  EXPECT_NEAR(moved, fingerWorld, 0.05f) << "the map follows a finger moving down";

  Time::timeScale(0);
  const float beforePause = CameraY();
  Drag(EmptyMap(0.2f), EmptyMap(0.6f));
  // Frames still run during this drag, but with the time scale at 0 the camera may not move at
  // all, hence the exact comparison.
  EXPECT_EQ(CameraY(), beforePause) << "no scroll and no easing while paused";
  Time::timeScale(1);

  // Each drag covers 0.8 of the view's height, 16 views in all, to push the view against the top
  // limit.
  for (int i = 0; i < 20; ++i) Drag(EmptyMap(0.1f), EmptyMap(0.9f), 4);
  const WorldCameraBehaviour& view = View();
  // The target is compared and not the camera, which may still be easing after the last drag.
  EXPECT_NEAR(view.targetPosition.y, view.boundary.maxY - world_map_layout::kCameraHalfHeight,
              1e-4f)
      << "the view's top edge stops at the map's top";
  // A drag the other way must lower the target again, so reaching the limit does not leave the
  // view stuck there.
  Drag(EmptyMap(0.9f), EmptyMap(0.1f), 4);
  EXPECT_LT(view.targetPosition.y, view.boundary.maxY - world_map_layout::kCameraHalfHeight);
}

// Every picture of the map that reaches into the view is drawn (and every button in it can be
// pressed), and most of the map (far above or below it) is left out: checked at every frame of
// scrolls up, down, to the top and in a window of a new shape.
TEST_F(WorldMapTest, EveryPictureInTheViewIsDrawnAndFewOutsideIt) {
  OpenMap(40, 20);
  const SceneObject& map = *world().Find("WorldMap");
  int checks = 0;
  // Compares each picture's bounds with the view's height range at the camera's present place,
  // where merely touching an edge counts as in view. A failed ASSERT leaves only this lambda,
  // before the check is counted, and the test goes on.
  const auto expectCulledToView = [&](const char* when) {
    const float y = CameraY();
    const float half = Camera::main()->orthographicSize();
    int drawn = 0;
    int all = 0;
    // Inactive pictures are included in the totals, but only those active in the hierarchy are
    // required to be enabled.
    for (const SpriteRenderer* picture : map.GetComponentsInChildren<SpriteRenderer>(true)) {
      ++all;
      drawn += picture->enabled();
      const Bounds bounds = picture->bounds();
      const bool inView = bounds.max().y >= y - half && bounds.min().y <= y + half;
      if (inView && picture->object().activeInHierarchy()) {
        ASSERT_TRUE(picture->enabled()) << when << ": " << picture->object().name() << " at "
                                        << bounds.center.y << ", view at " << y;
        const Collider* button = picture->object().GetComponent<Collider>();
        ASSERT_TRUE(!button || button->enabled()) << when << ": " << picture->object().name();
      }
    }
    // Without this bound, a map that simply drew everything would pass.
    EXPECT_LT(drawn, all / 3) << when;
    ++checks;
  };
  expectCulledToView("opened");
  const auto dragChecked = [&](Vec2 from, Vec2 to, const char* when) {
    Input::FeedPointerDown(from);
    Step();
    for (int i = 1; i <= 4; ++i) {
      Input::FeedPointerMove(from + (to - from) * (static_cast<float>(i) / 4));
      Step();
      expectCulledToView(when);
    }
    Input::FeedPointerUp(to);
    // The camera goes on easing after the release, so these frames are checked too: 4 moves and 20
    // frames make 24 checks a drag.
    for (int i = 0; i < 20; ++i) {
      Step();
      expectCulledToView(when);
    }
  };
  for (int i = 0; i < 20; ++i) dragChecked(EmptyMap(0.12f), EmptyMap(0.85f), "up the map");
  EXPECT_NEAR(View().targetPosition.y, View().boundary.maxY - world_map_layout::kCameraHalfHeight,
              1e-3f)
      << "the scroll reached the top";
  for (int i = 0; i < 4; ++i) dragChecked(EmptyMap(0.85f), EmptyMap(0.12f), "down the map");
  Screen::SetSize(720, 960);
  // One frame has to be enough for the drawn pictures to match the new shape.
  Step();
  expectCulledToView("after a resize");
  dragChecked(EmptyMap(0.9f), EmptyMap(0.1f), "down, resized");
  Screen::SetSize(540, 960);
  // With every check completed the count is 1 + 480 + 96 + 1 + 24 = 602. The floor makes sure the
  // scrolls were really examined.
  EXPECT_GT(checks, 300);
}

TEST_F(WorldMapTest, TheMapOpensOnTheLevelPlayedLastWhenItLiesHighEnough) {
  OpenMap(12, 2);
  EXPECT_NEAR(CameraY(), world_map_layout::kCameraHalfHeight, 1e-4f) << "level 2 is low: start";
  OpenMap(12, 9);
  // Confirms the case is the intended one: level 9 lies high enough for the map to open on it,
  // while level 2 leaves the camera at its lowest place.
  EXPECT_GE(Button(9).transform().position().y, LevelBtn::kOpenOnLevelHeight);
  EXPECT_NEAR(CameraY(), Button(9).transform().position().y, 0.01f);
}

TEST(WorldMapBoundaryTest, ClampsToTheLimitsAndToOneLimitWhenTheMapIsShorterThanTheView) {
  const WorldMapBoundary tall{0, 40};
  // With limits 0 and 40 and a half height of 7, the centre may lie from 7 to 33: 3 becomes 7, 20
  // stays and 39 becomes 33. The other two coordinates pass through unchanged.
  EXPECT_EQ(tall.ClampCameraPosition({1, 3, -10}, 7), (Vec3{1, 7, -10}));
  EXPECT_EQ(tall.ClampCameraPosition({1, 20, -10}, 7), (Vec3{1, 20, -10}));
  EXPECT_EQ(tall.ClampCameraPosition({1, 39, -10}, 7), (Vec3{1, 33, -10}));
  // Here the limits cross: the lower one is 0 + 7 = 7 and the upper one 10 - 7 = 3. The lower is
  // tested first, so 5 goes to 7, while 8 passes it and is brought down to 3.
  const WorldMapBoundary shortMap{0, 10};
  EXPECT_EQ(shortMap.ClampCameraPosition({0, 5, 0}, 7).y, 7) << "below the lower limit";
  EXPECT_EQ(shortMap.ClampCameraPosition({0, 8, 0}, 7).y, 3) << "else above the upper";
}
}  // namespace
