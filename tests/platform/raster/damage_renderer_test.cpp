// Frames that draw only what changed: the damage found between two recorded frames, and, in a
// real window, pictures built by partial redraws that equal a full redraw pixel for pixel.

#include "platform/raster/damage_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/screen.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/device/sdl_window_system.h"
#include "platform/raster/display_list.h"
#include "platform/render/camera.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/paths.h"
#include "support/recording_draw_target.h"
#include "support/svg_fixture.h"

namespace {
// A soft-edged disc: its anti-aliased rim shows a trail or a hole left by a partial redraw.
std::string DiscSvg(const std::string& colour) {
  return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" "
         "height=\"64\" viewBox=\"0 0 64 64\"><circle cx=\"32\" cy=\"32\" r=\"30\" fill=\"" +
         colour + "\" fill-opacity=\"0.8\"/></svg>\n";
}

SpriteRenderer& AddSprite(Engine& engine, const std::string& art, Vec3 position, int order = 0) {
  SceneObject& object = engine.world().CreateObject(art);
  object.transform().position(position);
  auto& renderer = object.AddComponent<SpriteRenderer>(Sprites::Get(art, 64));
  renderer.sortingOrder(order);
  return renderer;
}

void WriteArt() {
  WriteFile(Paths::Asset("art/back.svg"), SquareSvg(256, "#204080"));
  WriteFile(Paths::Asset("art/red.svg"), DiscSvg("#ff2020"));
  WriteFile(Paths::Asset("art/green.svg"), DiscSvg("#20ff40"));
}

// Gives each test an asset folder of its own and puts the shared one back afterwards.
class OwnArtTest : public testing::Test {
 protected:
  void SetUp() override {
    savedAssetDir_ = Paths::assetDir();
    Paths::assetDir(FreshAssetDir());
    WriteArt();
  }
  void TearDown() override { Paths::assetDir(savedAssetDir_); }

 private:
  std::string savedAssetDir_;
};

// The headless engine drawn onto a recording target, through the damage renderer.
class DamageTest : public OwnArtTest {
 protected:
  void SetUp() override {
    OwnArtTest::SetUp();
    WriteArt();
    Screen::SetSize(540, 960);
    engine_.world().CreateObject("Main Camera").AddComponent<Camera>().orthographicSize(5);
    AddSprite(engine_, "art/back.svg", {}, -10).transform().localScale({3, 3, 1});
    for (int i = 0; i < 10; ++i) AddSprite(engine_, "art/red.svg", {-2.4f + 0.5f * i, 2, 0});
    ball_ = &AddSprite(engine_, "art/green.svg", {-1.5f, -3, 0}, 5);
  }
  // Draws one frame; `target` gets what was drawn.
  const std::vector<PixelRect>& Frame() {
    engine_.Step(1.0f / 60);
    target_.Forget();
    return renderer_.Draw(true);
  }
  PixelRect BallRect() const {
    return DisplayList::QuadBounds(FrameRenderer::SpriteQuad(*ball_, *Camera::main()))
        .ClippedTo({0, 0, 540, 960});
  }

  Engine engine_{EngineConfig{}};
  RecordingDrawTarget target_{540, 960};
  DamageRenderer renderer_{target_};
  SpriteRenderer* ball_ = nullptr;
};

TEST_F(DamageTest, AnUnchangedFrameDrawsNothing) {
  ASSERT_EQ(Frame().size(), 1u);  // the first frame is drawn whole
  EXPECT_EQ(Frame().size(), 0u);
  EXPECT_TRUE(target_.calls.empty());
  EXPECT_EQ(target_.clears, 0);
  EXPECT_EQ(renderer_.framesSkipped(), 1);
  EXPECT_EQ(renderer_.framesDrawn(), 1);
}

TEST_F(DamageTest, AMovedSpriteDamagesWhereItWasAndWhereItIsOnly) {
  Frame();
  const PixelRect before = BallRect();
  ball_->transform().position({1.5f, -3, 0});
  const std::vector<PixelRect> damage = Frame();
  const PixelRect after = BallRect();
  ASSERT_EQ(damage.size(), 2u);
  EXPECT_TRUE((damage[0] == before && damage[1] == after) ||
              (damage[0] == after && damage[1] == before));
  // Each rectangle is redrawn clipped to itself: the background and the ball, nothing else.
  ASSERT_EQ(target_.clips.size(), 4u);  // set and reset, twice
  EXPECT_EQ(target_.quads.size(), 3u);  // back twice, the ball where it is now
}

TEST_F(DamageTest, ChangesOfPictureColourMirroringOrPresenceDamageTheSprite) {
  struct Case {
    const char* name;
    void (*change)(SpriteRenderer&);
  };
  const Case cases[] = {
      {"picture", [](SpriteRenderer& r) { r.sprite(Sprites::Get("art/red.svg", 64)); }},
      {"colour",
       [](SpriteRenderer& r) {
         r.color({1, 1, 1, 0.5f});
       }},
      {"mirrored", [](SpriteRenderer& r) { r.flipX(true); }},
      {"hidden", [](SpriteRenderer& r) { r.enabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ball_->sprite(Sprites::Get("art/green.svg", 64));
    ball_->color({});
    ball_->flipX(false);
    ball_->enabled(true);
    Frame();
    Frame();
    c.change(*ball_);
    const std::vector<PixelRect> damage = Frame();
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0], BallRect());
  }
}

TEST_F(DamageTest, UnchangedFramesAfterInvalidateDrawWhole) {
  Frame();
  renderer_.Invalidate();
  const std::vector<PixelRect> damage = Frame();
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_EQ(damage[0], (PixelRect{0, 0, 540, 960}));
  EXPECT_EQ(target_.clears, 1);
}

// SDL's software renderer on the dummy video driver's window surface.
class PartialRedrawTest : public OwnArtTest {
 protected:
  static EngineConfig WindowConfig() {
    EngineConfig config;
    config.headless = false;
    config.windowWidth = 270;
    config.windowHeight = 480;
    return config;
  }
  // Pixels of the window as partial redraws left it that differ from a full redraw.
  static int DifferingFromAFullRedraw(Engine& engine, SdlWindowSystem& window) {
    const auto partial = window.ShownPixels();
    window.damage().Invalidate();
    engine.Step(1.0f / 60);
    const auto full = window.ShownPixels();
    if (!partial || !full || partial->pixels.size() != full->pixels.size()) return -1;
    int differing = 0;
    for (size_t i = 0; i < full->pixels.size(); ++i)
      differing += partial->pixels[i] != full->pixels[i];
    return differing;
  }
};

TEST_F(PartialRedrawTest, ASequenceOfPartialRedrawsEqualsAFullRedraw) {
  Engine engine(WindowConfig());
  auto* window = engine.system<SdlWindowSystem>();
  ASSERT_NE(window, nullptr) << "the window did not open";
  ASSERT_TRUE(window->software());
  engine.world().CreateObject("Main Camera").AddComponent<Camera>().orthographicSize(5);
  AddSprite(engine, "art/back.svg", {}, -10).transform().localScale({2, 2, 1});
  std::vector<SpriteRenderer*> balls;
  for (int i = 0; i < 12; ++i) {
    balls.push_back(&AddSprite(engine, i % 2 ? "art/red.svg" : "art/green.svg",
                               {-2.5f + 0.45f * i, 1.0f + 0.3f * (i % 3), 0}, i % 3));
  }
  // Moves by fractions of a pixel, turns, fades, reorders, hides and shows overlapping sprites.
  for (int frame = 0; frame < 40; ++frame) {
    SpriteRenderer& ball = *balls[frame % balls.size()];
    Transform& t = ball.transform();
    t.position(t.position() + Vec3{0.137f * ((frame % 5) - 2), -0.093f * (frame % 4), 0});
    if (frame % 3 == 0) t.localRotation(t.localRotation() + 17);
    if (frame % 7 == 0) ball.color({1, 1, 1, 0.3f + 0.1f * (frame % 5)});
    if (frame % 9 == 0) ball.sortingOrder(ball.sortingOrder() == 0 ? 4 : 0);
    if (frame % 11 == 0) ball.enabled(!ball.enabled());
    engine.Step(1.0f / 60);
  }
  EXPECT_GT(window->damage().framesDrawn(), 30);
  EXPECT_EQ(DifferingFromAFullRedraw(engine, *window), 0);
}

// A picture drawn larger than the window (a star popping in from twenty times its size) is
// copied only where it shows; redrawn in parts while it shrinks and balls move over it, the
// window still equals a full redraw.
TEST_F(PartialRedrawTest, APictureLargerThanTheWindowRedrawnInPartsEqualsAFullRedraw) {
  Engine engine(WindowConfig());
  auto* window = engine.system<SdlWindowSystem>();
  ASSERT_NE(window, nullptr) << "the window did not open";
  engine.world().CreateObject("Main Camera").AddComponent<Camera>().orthographicSize(5);
  AddSprite(engine, "art/back.svg", {}, -10).transform().localScale({2, 2, 1});
  SpriteRenderer& star = AddSprite(engine, "art/green.svg", {0.7f, -0.4f, 0}, 1);
  std::vector<SpriteRenderer*> balls;
  for (int i = 0; i < 4; ++i)
    balls.push_back(&AddSprite(engine, "art/red.svg", {-2.0f + 1.3f * i, 2.5f, 0}, 2));
  for (int frame = 0; frame < 30; ++frame) {
    const float scale = frame < 20 ? 20.0f - 0.9f * frame : 2.0f;  // shrinks, then stands
    star.transform().localScale({scale, scale, 1});
    Transform& t = balls[frame % balls.size()]->transform();
    t.position(t.position() + Vec3{0.113f, -0.071f * (frame % 3), 0});
    engine.Step(1.0f / 60);
  }
  EXPECT_EQ(DifferingFromAFullRedraw(engine, *window), 0);
}

// Pictures are drawn on whole pixels there: a sprite creeping a tenth of a pixel a frame is
// drawn again only in the frame it reaches the next pixel, not in every frame.
TEST_F(PartialRedrawTest, AMoveOfLessThanAPixelDrawsNothing) {
  Engine engine(WindowConfig());
  auto* window = engine.system<SdlWindowSystem>();
  ASSERT_NE(window, nullptr) << "the window did not open";
  engine.world().CreateObject("Main Camera").AddComponent<Camera>().orthographicSize(5);
  AddSprite(engine, "art/back.svg", {}, -10).transform().localScale({2, 2, 1});
  SpriteRenderer& ball = AddSprite(engine, "art/red.svg", {0.3f, 1, 0});
  engine.Step(1.0f / 60);
  const float pixel = 10.0f / 480;  // world units per pixel
  const int64_t drawnBefore = window->damage().framesDrawn();
  for (int frame = 0; frame < 10; ++frame) {
    ball.transform().position(ball.transform().position() + Vec3{pixel / 10, 0, 0});
    engine.Step(1.0f / 60);
  }
  const int64_t drawn = window->damage().framesDrawn() - drawnBefore;
  EXPECT_GE(drawn, 1) << "a whole pixel was crossed";
  EXPECT_LE(drawn, 2);
}
}  // namespace
