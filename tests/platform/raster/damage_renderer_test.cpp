// Frames that draw only what changed: the damage found between two recorded frames, and, in a
// real window, pictures built by partial redraws that equal a full redraw pixel for pixel.

#include "platform/raster/damage_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/drawing_revision.h"
#include "platform/base/screen.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/device/sdl_window_system.h"
#include "platform/raster/backdrop.h"
#include "platform/raster/display_list.h"
#include "platform/render/camera.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/interface_draw_registry.h"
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

// A translucent square: a layer over the background that blends with it.
std::string VeilSvg() {
  return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" "
         "height=\"256\" viewBox=\"0 0 256 256\"><rect width=\"256\" height=\"256\" "
         "fill=\"#f0e020\" fill-opacity=\"0.35\"/></svg>\n";
}

void WriteArt() {
  WriteFile(Paths::Asset("art/back.svg"), SquareSvg(256, "#204080"));
  WriteFile(Paths::Asset("art/veil.svg"), VeilSvg());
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

TEST_F(DamageTest, AMoveOverStillLayersDrawsACopyOfThemAndTheMovedSpriteOnly) {
  for (int i = 0; i <= Backdrop::kSteadyFrames; ++i) Frame();
  ball_->transform().position({1.5f, -3, 0});
  Frame();  // the still layers are composed onto the backdrop
  EXPECT_EQ(target_.calls.front(), "backdrop");
  for (int i = 0; i <= Backdrop::kSteadyFrames; ++i) Frame();
  ball_->transform().position({0.5f, -3, 0});
  const std::vector<PixelRect> damage = Frame();
  ASSERT_EQ(damage.size(), 1u);  // the two places overlap
  EXPECT_EQ(target_.calls, (std::vector<std::string>{"copy", "quad"}));
  EXPECT_EQ(target_.copies, damage);
  EXPECT_EQ(target_.clears, 0);
  ASSERT_EQ(target_.quads.size(), 1u);
  EXPECT_EQ(target_.quads[0].quad.position.x,
            FrameRenderer::SpriteQuad(*ball_, *Camera::main()).position.x);
}

TEST_F(DamageTest, WithoutTheBackdropEveryLayerUnderADamagedRectangleIsDrawn) {
  renderer_.useBackdrop(false);
  for (int i = 0; i <= Backdrop::kSteadyFrames; ++i) Frame();
  ball_->transform().position({1.5f, -3, 0});
  Frame();
  EXPECT_TRUE(target_.copies.empty());
  EXPECT_EQ(target_.quads.size(), 3u);  // the background twice, the ball where it is now
  EXPECT_EQ(target_.clears, 2);
}

TEST_F(DamageTest, ASpriteWithNoAlphaIsNeitherDrawnNorDamagedWhenItMoves) {
  ball_->color({1, 1, 1, 0});
  Frame();
  EXPECT_EQ(target_.quads.size(), 11u);  // the background and the red discs
  ball_->transform().position({1.5f, -3, 0});
  EXPECT_TRUE(Frame().empty());
  ball_->color({1, 1, 1, 0.01f});
  ASSERT_EQ(Frame().size(), 1u);
  EXPECT_EQ(Frame().size(), 0u);
}

// Calls with no alpha change no pixel and are not kept; with the least alpha they are.
TEST(DisplayListTest, KeepsNoCallWithoutAlpha) {
  RecordingDrawTarget backing(100, 100);
  const Texture texture(8, 8);
  for (const float alpha : {0.0f, 0.01f}) {
    SCOPED_TRACE(alpha);
    DisplayList list(backing);
    TextureQuad quad;
    quad.position = {20, 20};
    quad.size = {8, 8};
    quad.tint = {1, 1, 1, alpha};
    list.DrawTexture(texture, quad);
    list.FillRect({10, 10, 5, 5}, {1, 1, 1, alpha});
    EXPECT_EQ(list.commands().size(), alpha > 0 ? 2u : 0u);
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

// Draws a square from a plain field: a change of `x` bumps no drawing revision, as a change that
// forgot to bump would.
class UntrackedSquare : public Component {
 public:
  float x = 10;
  void OnEnable() override { InterfaceDrawRegistry::Add(*this); }
  void OnDisable() override { InterfaceDrawRegistry::Remove(*this); }
  ~UntrackedSquare() override { InterfaceDrawRegistry::Remove(*this); }
  void OnInterfaceDraw() override {
    if (DrawTarget* target = DrawTarget::current()) target->FillRect({x, 10, 20, 20}, {1, 1, 1, 1});
  }
};

TEST_F(DamageTest, AFrameWhoseDrawingRevisionStoodStillIsNotRecordedUnlessVerified) {
  struct Case {
    const char* name;
    bool skip;
    bool verify;
    size_t rectsDrawn;  // after the untracked change (where the square was and where it is)
    int64_t missed;
  };
  for (const Case c : {Case{"skipped unrecorded", true, false, 0, 0},
                       Case{"verified: found and drawn", true, true, 2, 1},
                       Case{"recorded every frame", false, false, 2, 0}}) {
    SCOPED_TRACE(c.name);
    DamageRenderer renderer(target_);
    renderer.skipUnchanged(c.skip);
    if (c.verify) renderer.verifyUnchanged(true);  // off unless asked for
    SceneObject& object = engine_.world().CreateObject("square");
    UntrackedSquare& square = object.AddComponent<UntrackedSquare>();
    engine_.Step(1.0f / 60);
    ASSERT_EQ(renderer.Draw(true).size(), 1u) << "the first frame is drawn whole";
    EXPECT_TRUE(renderer.Draw(true).empty());
    square.x = 300;
    EXPECT_EQ(renderer.Draw(true).size(), c.rectsDrawn);
    EXPECT_EQ(renderer.missedChanges(), c.missed);
    EXPECT_EQ(renderer.framesUnchanged(), c.skip ? 2 : 0);
    ball_->transform().position({1.5f, -3, 0});  // a tracked change is drawn in every mode
    EXPECT_FALSE(renderer.Draw(true).empty());
    ball_->transform().position({-1.5f, -3, 0});
    SceneObject::Destroy(object);
    engine_.Step(1.0f / 60);
  }
}

// A change made while the frame is recorded (a fade that moves at each drawn frame) makes the
// next frame record again.
TEST_F(DamageTest, AChangeMadeWhileRecordingIsRecordedInTheNextFrame) {
  class MovesWhenDrawn : public UntrackedSquare {
   public:
    void OnInterfaceDraw() override {
      UntrackedSquare::OnInterfaceDraw();
      if (x < 40) {
        x += 10;
        drawing_revision::Bump();
      }
    }
  };
  engine_.world().CreateObject("square").AddComponent<MovesWhenDrawn>();
  engine_.Step(1.0f / 60);
  renderer_.verifyUnchanged(true);
  renderer_.Draw(true);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(renderer_.Draw(true).size(), 1u) << frame;
  EXPECT_TRUE(renderer_.Draw(true).empty()) << "at rest";
  EXPECT_EQ(renderer_.framesUnchanged(), 1);
  EXPECT_EQ(renderer_.missedChanges(), 0);
}

// The pixels the window shows that differ from the same frame drawn whole, every layer again
// (as a screenshot is), leaving the window showing that.
int PixelsUnlikeAWholeRedraw(SdlWindowSystem& window) {
  const auto shown = window.ShownPixels();
  FrameRenderer::Draw(*DrawTarget::current());
  const auto whole = window.ShownPixels();
  if (!shown || !whole || shown->pixels.size() != whole->pixels.size()) return -1;
  int differing = 0;
  for (size_t i = 0; i < whole->pixels.size(); ++i)
    differing += shown->pixels[i] != whole->pixels[i];
  return differing;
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
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window), 0);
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
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window), 0);
}

// The one window open (the dummy video driver numbers windows from 1).
SDL_Window* OpenWindow() {
  SDL_Window* found = nullptr;
  for (Uint32 id = 1; id < 64 && !found; ++id) found = SDL_GetWindowFromID(id);
  return found;
}

// Still layers under and between moving sprites, drawn in damaged rectangles from the backdrop.
class BackdropRedrawTest : public PartialRedrawTest {
 protected:
  void SetUp() override {
    PartialRedrawTest::SetUp();
    engine_ = std::make_unique<Engine>(WindowConfig());
    window_ = engine_->system<SdlWindowSystem>();
    ASSERT_NE(window_, nullptr) << "the window did not open";
    ASSERT_TRUE(window_->software());
    engine_->world().CreateObject("Main Camera").AddComponent<Camera>().orthographicSize(5);
    AddSprite(*engine_, "art/back.svg", {}, -10).transform().localScale({3, 3, 1});
    AddSprite(*engine_, "art/veil.svg", {}, -9).transform().localScale({3, 3, 1});
    // A row of overlapping still discs: the turning one is drawn between them, the sliding ones
    // under and over them. Below, still discs apart from everything that moves.
    for (int i = 0; i < 8; ++i) {
      still_.push_back(&AddSprite(*engine_, i % 2 ? "art/red.svg" : "art/green.svg",
                                  {-2.2f + 0.6f * i, 1.5f + 0.25f * (i % 3), 0}, i < 4 ? 0 : 2));
    }
    for (int i = 0; i < 4; ++i) {
      apart_.push_back(
          &AddSprite(*engine_, i % 2 ? "art/red.svg" : "art/green.svg", {-1.8f + 1.2f * i, -2, 0}));
    }
    turning_ = &AddSprite(*engine_, "art/green.svg", {0.3f, 1.7f, 0}, 1);
    under_ = &AddSprite(*engine_, "art/red.svg", {-2, 1.2f, 0}, -1);
    over_ = &AddSprite(*engine_, "art/green.svg", {2, 1.9f, 0}, 5);
  }
  // Steps `frames` frames, turning and sliding the moving sprites when `moving`.
  void Run(int frames, bool moving = true) {
    for (int i = 0; i < frames; ++i) {
      if (moving) {
        ++tick_;
        turning_->transform().localRotation(turning_->transform().localRotation() + 7);
        const float slide = 0.11f * static_cast<float>((tick_ / 20) % 2 ? 1 : -1);
        under_->transform().position(under_->transform().position() + Vec3{slide, 0, 0});
        over_->transform().position(over_->transform().position() - Vec3{slide, 0.013f, 0});
      }
      engine_->Step(1.0f / 60);
    }
  }
  DamageRenderer& damage() { return window_->damage(); }

  std::unique_ptr<Engine> engine_;
  SdlWindowSystem* window_ = nullptr;
  std::vector<SpriteRenderer*> still_;
  std::vector<SpriteRenderer*> apart_;
  SpriteRenderer* turning_ = nullptr;
  SpriteRenderer* under_ = nullptr;
  SpriteRenderer* over_ = nullptr;
  int tick_ = 0;
};

TEST_F(BackdropRedrawTest, RedrawsFromTheBackdropEqualAWholeRedraw) {
  Run(Backdrop::kSteadyFrames + 30);
  EXPECT_GT(damage().pixelsComposed(), 0) << "the still layers made a backdrop";
  const int64_t copied = damage().pixelsFromBackdrop();
  Run(20);
  EXPECT_GT(damage().pixelsFromBackdrop(), copied);
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window_), 0);
}

TEST_F(BackdropRedrawTest, ACallThatChangesInTheBackdropIsComposedAgain) {
  Run(Backdrop::kSteadyFrames + 30);
  SpriteRenderer& held = *apart_[1];
  const int64_t composed = damage().pixelsComposed();
  held.color({1, 1, 1, 0.5f});
  Run(1);
  EXPECT_GT(damage().pixelsComposed(), composed) << "the disc left the backdrop";
  EXPECT_LT(damage().pixelsComposed() - composed, 270 * 480 / 10) << "composed where it was only";
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window_), 0);
  held.transform().position(held.transform().position() + Vec3{0.3f, -0.2f, 0});
  Run(1);
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window_), 0);
  // Still again, it joins the backdrop again.
  const int64_t beforeJoining = damage().pixelsComposed();
  Run(Backdrop::kSteadyFrames + 5);
  EXPECT_GT(damage().pixelsComposed(), beforeJoining);
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window_), 0);
}

TEST_F(BackdropRedrawTest, AFrameDamagedOnlyInTheBackdrop) {
  Run(Backdrop::kSteadyFrames + 30);
  Run(Backdrop::kSteadyFrames + 5, false);
  const int64_t drawn = damage().framesDrawn();
  const int64_t copied = damage().pixelsFromBackdrop();
  const int64_t composed = damage().pixelsComposed();
  apart_[2]->color({0.4f, 0.4f, 1, 1});
  Run(1, false);
  EXPECT_EQ(damage().framesDrawn(), drawn + 1);
  EXPECT_GT(damage().pixelsComposed(), composed) << "the disc was in the backdrop";
  EXPECT_GT(damage().pixelsFromBackdrop(), copied);
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window_), 0);
}

TEST_F(BackdropRedrawTest, AWholeFrameAfterInvalidateIsDrawnFromTheBackdrop) {
  Run(Backdrop::kSteadyFrames + 30);
  const int64_t copied = damage().pixelsFromBackdrop();
  damage().Invalidate();
  Run(1);
  EXPECT_GE(damage().pixelsFromBackdrop() - copied, 270 * 480);
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window_), 0);
}

TEST_F(BackdropRedrawTest, AResizedWindowGetsABackdropOfItsNewSize) {
  Run(Backdrop::kSteadyFrames + 30);
  SDL_Window* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 320, 400);
  Run(2);
  ASSERT_EQ(DrawTarget::current()->width(), 320);
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window_), 0);
  const int64_t composed = damage().pixelsComposed();
  Run(Backdrop::kSteadyFrames + 10);
  EXPECT_GE(damage().pixelsComposed() - composed, 320 * 400) << "composed whole at the new size";
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window_), 0);
}

// Changes all over the window at once (a pop's pieces flying up, a score at the top, the swap ring
// at the bottom): more rectangles than kept, joined by twos where it adds the fewest pixels, not
// into one box over the window; redrawn so, the window still equals a full redraw.
TEST_F(BackdropRedrawTest, ManyChangesFarApartAreRedrawnApartAndEqualAWholeRedraw) {
  std::vector<SpriteRenderer*> pieces;
  for (int i = 0; i < 24; ++i) {
    const float x = i % 2 ? -2.3f : 2.3f;
    const float y = i % 3 == 0 ? 4.3f : (i % 3 == 1 ? -4.3f : 0.2f * (i % 7) - 0.6f);
    SpriteRenderer& piece = AddSprite(*engine_, "art/red.svg", {x + 0.07f * i, y, 0}, 3);
    piece.transform().localScale({0.3f, 0.3f, 1});
    pieces.push_back(&piece);
  }
  Run(Backdrop::kSteadyFrames + 30, false);
  const int64_t pixels = damage().pixelsDrawn();
  const int64_t frames = damage().framesDrawn();
  for (int frame = 0; frame < 12; ++frame) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      Transform& t = pieces[i]->transform();
      t.position(t.position() + Vec3{0.031f * static_cast<float>(i % 5) - 0.06f, 0.047f, 0});
    }
    Run(1);
  }
  const int64_t drawnFrames = damage().framesDrawn() - frames;
  ASSERT_EQ(drawnFrames, 12);
  EXPECT_LT((damage().pixelsDrawn() - pixels) / drawnFrames, 270 * 480 / 3)
      << "far-apart changes are redrawn apart";
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window_), 0);
}

// A round picture turning by whole degrees is drawn from kept turned copies, each as large as its
// texels reach from the centre: it damages that square only (a few pixels wider than the disc),
// not its turned quad's box (a disc 48 pixels wide turned by 45 degrees has a box 70 wide).
TEST_F(PartialRedrawTest, ATurningRoundPictureDamagesOnlyWhatItsTexelsReach) {
  Engine engine(WindowConfig());
  auto* window = engine.system<SdlWindowSystem>();
  ASSERT_NE(window, nullptr) << "the window did not open";
  engine.world().CreateObject("Main Camera").AddComponent<Camera>().orthographicSize(5);
  AddSprite(engine, "art/back.svg", {}, -10).transform().localScale({2, 2, 1});
  SpriteRenderer& disc = AddSprite(engine, "art/green.svg", {0.4f, 0.7f, 0});
  AddSprite(engine, "art/red.svg", {1.1f, 0.9f, 0}, 1);  // over a corner of the disc's box
  disc.transform().localRotation(40);
  engine.Step(1.0f / 60);
  const int64_t pixels = window->damage().pixelsDrawn();
  for (int frame = 0; frame < 10; ++frame) {
    disc.transform().localRotation(disc.transform().localRotation() + 1);
    engine.Step(1.0f / 60);
  }
  EXPECT_EQ(window->damage().framesDrawn(), 11);
  EXPECT_LE((window->damage().pixelsDrawn() - pixels) / 10, 56 * 56);
  EXPECT_EQ(PixelsUnlikeAWholeRedraw(*window), 0);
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
