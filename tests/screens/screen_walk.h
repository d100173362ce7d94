#pragma once
// The real scenes of the game, walked through with the pointer and the back key as a player
// does: presses land on the screen pixels where the buttons are drawn.

#include <string>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"
#include "scenes/scenes.h"
#include "support/play_level_fixture.h"

class ScreenWalkTest : public PlayLevelTest {
 protected:
  void SetUp() override {
    PlayLevelTest::SetUp();
    world().OnSceneUnload([this] { ++sceneLoads; });
  }
  void TearDown() override {
    Input::Reset();
    PlayLevelTest::TearDown();
  }

  // Loads a scene as a run started on it would, and runs its first frame.
  void Open(const std::string& scene) {
    ASSERT_TRUE(world().LoadSceneNow(scene)) << scene;
    Step();
  }

  // Steps until the scene named `scene` is on screen; false after `maxFrames`.
  bool RunUntilScene(const std::string& scene, int maxFrames = 240) {
    for (int i = 0; i < maxFrames && world().sceneName() != scene; ++i) Step();
    return world().sceneName() == scene;
  }

  // A press and release (one frame each) at a screen pixel.
  void TapScreen(Vec2 at) {
    Input::FeedPointerDown(at);
    Step();
    Input::FeedPointerUp(at);
    Step();
  }

  // Presses the active interface widget of this name where it is drawn.
  void Press(const std::string& name) {
    SceneObject* object = world().Find(name);
    ASSERT_NE(object, nullptr) << "no active widget " << name;
    const UiRect* rect = object->GetComponent<UiRect>();
    ASSERT_NE(rect, nullptr) << name;
    const ScreenRect r = rect->screenRect();
    TapScreen({r.x + r.width / 2, r.y + r.height / 2});
  }

  // Presses the world point where it shows on screen.
  void TapWorld(Vec3 at) { TapScreen(Camera::main()->WorldToScreenPoint(at)); }

  void BackKey() {
    Input::FeedBackKey();
    Step();
  }

  bool ActiveObject(const std::string& name) {
    const SceneObject* object = world().FindIncludingInactive(name);
    return object && object->activeInHierarchy();
  }
  template <class T>
  T* Find(const std::string& name) {
    SceneObject* object = world().FindIncludingInactive(name);
    return object ? object->GetComponent<T>() : nullptr;
  }

  int sceneLoads = 0;
};
