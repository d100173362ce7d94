/*
 * Checks how a camera maps screen pixels to world units and back, and which camera counts as the
 * main one. The orthographic size is half the visible height in world units, and the visible width
 * follows from the screen's shape. Screen y grows downwards while world y grows upwards, so the
 * mapping flips it. The main camera is found through a static lookup, so cameras have to drop out
 * of it when they are disabled or destroyed.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/base/screen.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace {
class CameraTest : public testing::Test {
 protected:
  Camera& MakeCamera(const std::string& name, Vec3 position = {}) {
    SceneObject& object = engine_.world().CreateObject(name);
    object.transform().position(position);
    return object.AddComponent<Camera>();
  }
  // A new engine for each test, so no camera of an earlier test can be found as the main one.
  Engine engine_{EngineConfig{}};
};

TEST_F(CameraTest, HalfWidthOfTheGameFitsEveryScreenShape) {
  struct Case {
    int width, height;
    float halfHeight;
  };
  for (const Case c : {Case{1080, 1920, 5.2f}, Case{1080, 2400, 6.5f}, Case{540, 960, 5.2f},
                       Case{1536, 2048, 3.9f}}) {
    Screen::SetSize(c.width, c.height);
    Camera& camera = MakeCamera("Main Camera");
    // Half the height is half the width divided by the aspect: 1080 / 1920 = 0.5625 and 2.925 /
    // 0.5625 = 5.2.
    camera.orthographicSize(2.925f /
                            (static_cast<float>(camera.pixelWidth()) / camera.pixelHeight()));
    EXPECT_NEAR(camera.orthographicSize(), c.halfHeight, 1e-4f) << c.width << "x" << c.height;
    // The screen's left and right edges show x = -2.925 and x = 2.925.
    EXPECT_NEAR(camera.ScreenToWorldPoint({0, 0}).x, -2.925f, 1e-4f);
    EXPECT_NEAR(camera.ScreenToWorldPoint({static_cast<float>(c.width), 0}).x, 2.925f, 1e-4f);
    EXPECT_NEAR(camera.ScreenToWorldPoint({0, 0}).y, c.halfHeight, 1e-4f);
  }
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripWithYFlipped) {
  Screen::SetSize(1080, 1920);
  Camera& camera = MakeCamera("Main Camera", {1.5f, -2, -10});
  camera.orthographicSize(5.2f);
  // The screen centre shows the camera's position; down on the screen is down in the world.
  EXPECT_NEAR(camera.ScreenToWorldPoint({540, 960}).x, 1.5f, 1e-5f);
  EXPECT_NEAR(camera.ScreenToWorldPoint({540, 960}).y, -2, 1e-5f);
  EXPECT_LT(camera.ScreenToWorldPoint({540, 1500}).y, -2);
  // The last point lies outside the screen: the mapping must not clamp.
  for (const Vec2 screen : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{123.5f, 1700}, Vec2{-40, 2500}}) {
    const Vec2 back = camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen));
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
  }
  // The 1920 pixels of height show 2 x 5.2 = 10.4 units, about 184.6 pixels each.
  EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 1920 / 10.4f);
}

TEST_F(CameraTest, MainIsTheFirstActiveCameraNamedOrTaggedMain) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& other = MakeCamera("Overlay Camera");
  EXPECT_EQ(Camera::main(), &other);  // with no main camera, any active one
  Camera& named = MakeCamera("Main Camera");
  Camera& tagged = MakeCamera("Play Camera");
  tagged.object().tag("MainCamera");
  EXPECT_EQ(Camera::main(), &named);
  named.object().SetActive(false);
  EXPECT_EQ(Camera::main(), &tagged);
  // Disabling the component alone is enough to pass a camera over, even though its object stays
  // active.
  tagged.enabled(false);
  EXPECT_EQ(Camera::main(), &other);
}

TEST(CameraLifetimeTest, DestroyedCamerasAreForgotten) {
  {
    // The engine ends with this block and takes its world and camera along, while the lookup
    // outlives them.
    Engine engine{EngineConfig{}};
    engine.world().CreateObject("Main Camera").AddComponent<Camera>();
    EXPECT_NE(Camera::main(), nullptr);
  }
  EXPECT_EQ(Camera::main(), nullptr);
}
}  // namespace
