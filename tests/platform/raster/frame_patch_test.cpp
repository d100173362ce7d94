// Frames in which only some sprites changed their own look or place are recorded by replacing
// just their calls in the last recorded frame; every case that could draw differently from a
// whole recording falls back to one. Verifying, each patched frame is also recorded whole and
// compared, so a patch that differs is counted as a missed change.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/screen.h"
#include "platform/core/drawing_touches.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/raster/damage_renderer.h"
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
// Fills a square at its object's screen place in the interface pass; `untracked` moves it by a
// field no setter tracks, as a change that forgot to bump the drawing revision would.
class SquareAtTransform : public Component {
 public:
  float untracked = 0;
  void OnEnable() override { InterfaceDrawRegistry::Add(*this); }
  void OnDisable() override { InterfaceDrawRegistry::Remove(*this); }
  ~SquareAtTransform() override { InterfaceDrawRegistry::Remove(*this); }
  void OnInterfaceDraw() override {
    DrawTarget* target = DrawTarget::current();
    if (!target || !Camera::main()) return;
    const Vec2 at = Camera::main()->WorldToScreenPoint(transform().position());
    target->FillRect({at.x + untracked, at.y, 20, 20}, {1, 1, 1, 1});
  }
};

// The scene's parts are public: the cases of a table change them.
class FramePatchTest : public testing::Test {
 public:
  void SetUp() override {
    savedAssetDir_ = Paths::assetDir();
    Paths::assetDir(FreshAssetDir());
    WriteFile(Paths::Asset("art/red.svg"), SquareSvg(64, "#ff2020"));
    WriteFile(Paths::Asset("art/green.svg"), SquareSvg(64, "#20ff40"));
    Screen::SetSize(540, 960);
    camera_ = &engine_.world().CreateObject("Main Camera");
    camera_->AddComponent<Camera>().orthographicSize(5);
    for (int i = 0; i < 6; ++i) others_.push_back(&Add("art/red.svg", {-2.5f + i, 2, 0}));
    ball_ = &Add("art/green.svg", {-1.5f, -3, 0});
    renderer_.verifyUnchanged(true);
    Frame();
  }
  void TearDown() override { Paths::assetDir(savedAssetDir_); }

  SpriteRenderer& Add(const std::string& art, Vec3 at, SceneObject* parent = nullptr) {
    SceneObject& object = engine_.world().CreateObject(art, parent);
    object.transform().position(at);
    return object.AddComponent<SpriteRenderer>(Sprites::Get(art, 64));
  }
  // Steps and draws one frame; returns the damage.
  std::vector<PixelRect> Frame() {
    engine_.Step(1.0f / 60);
    return renderer_.Draw(true);
  }
  // Draws a frame after `change`; returns whether it was patched.
  bool PatchedAfter(const std::function<void()>& change) {
    Frame();
    const int64_t patched = renderer_.framesPatched();
    change();
    Frame();
    return renderer_.framesPatched() > patched;
  }
  PixelRect Shown(const SpriteRenderer& renderer) const {
    return DisplayList::QuadBounds(FrameRenderer::SpriteQuad(renderer, *Camera::main()))
        .ClippedTo({0, 0, 540, 960});
  }

  std::string savedAssetDir_;
  Engine engine_{EngineConfig{}};
  RecordingDrawTarget target_{540, 960};
  DamageRenderer renderer_{target_};
  SceneObject* camera_ = nullptr;
  SpriteRenderer* ball_ = nullptr;
  std::vector<SpriteRenderer*> others_;
};

// Each case changes the scene once; the frame after it is patched or recorded whole, and either
// way equals a whole recording (the verification counts no missed change).
TEST_F(FramePatchTest, OnlyOwnLooksAndPlacesOfChildlessSpritesArePatched) {
  struct Case {
    const char* name;
    bool patched;
    std::function<void(FramePatchTest&)> change;
  };
  const Case cases[] = {
      {"moved", true,
       [](FramePatchTest& t) {
         t.ball_->transform().position({1, -2, 0});
       }},
      {"turned", true, [](FramePatchTest& t) { t.ball_->transform().localRotation(30); }},
      {"scaled", true,
       [](FramePatchTest& t) {
         t.ball_->transform().localScale({1.5f, 1, 1});
       }},
      {"tinted", true,
       [](FramePatchTest& t) {
         t.ball_->color({1, 0.5f, 0.5f, 0.7f});
       }},
      {"another picture", true,
       [](FramePatchTest& t) { t.ball_->sprite(Sprites::Get("art/red.svg", 64)); }},
      {"mirrored", true, [](FramePatchTest& t) { t.ball_->flipY(true); }},
      {"several moved", true,
       [](FramePatchTest& t) {
         for (SpriteRenderer* other : t.others_) other->transform().Translate({0, 0.25f, 0});
       }},
      {"hidden and moved", true,
       [](FramePatchTest& t) {
         t.others_[0]->object().SetActive(false);
         t.Frame();
         t.others_[0]->transform().Translate({0, 1, 0});
         t.ball_->transform().Translate({0.5f, 0, 0});
       }},
      {"moved off the screen", false,
       [](FramePatchTest& t) {
         t.others_[3]->transform().position({40, 0, 0});
       }},
      {"no alpha left", false,
       [](FramePatchTest& t) {
         t.others_[4]->color({1, 1, 1, 0});
       }},
      {"no picture left", false, [](FramePatchTest& t) { t.others_[5]->sprite(nullptr); }},
      {"a picture at last", false,
       [](FramePatchTest& t) {
         t.ball_->sprite(nullptr);
         t.Frame();
         t.ball_->sprite(Sprites::Get("art/green.svg", 64));
       }},
      {"a parent moved", false,
       [](FramePatchTest& t) {
         t.Add("art/red.svg", {0, 1, 0}, &t.others_[1]->object());
         t.Frame();
         t.others_[1]->transform().Translate({0.5f, 0, 0});
       }},
      {"the camera moved", false,
       [](FramePatchTest& t) {
         t.camera_->transform().Translate({0.5f, 0, 0});
       }},
      {"drawn in the interface pass too", false,
       [](FramePatchTest& t) {
         t.others_[2]->object().AddComponent<SquareAtTransform>();
         t.Frame();
         t.others_[2]->transform().Translate({0.5f, 0, 0});
       }},
      {"under an interface drawer", false,
       [](FramePatchTest& t) {
         SceneObject& holder = t.engine_.world().CreateObject("holder");
         holder.AddComponent<SquareAtTransform>();
         SpriteRenderer& held = t.Add("art/red.svg", {0, 0, 0}, &holder);
         t.Frame();
         held.transform().Translate({0.5f, 0, 0});
       }},
      {"moved and put in another order", false,
       [](FramePatchTest& t) {
         t.ball_->transform().Translate({0.5f, 0, 0});
         t.ball_->sortingOrder(-5);
       }},
      {"moved and another made", false,
       [](FramePatchTest& t) {
         t.ball_->transform().Translate({0.5f, 0, 0});
         t.Add("art/red.svg", {1, 1, 0});
       }},
      {"more moved than are kept", false,
       [](FramePatchTest& t) {
         std::vector<SpriteRenderer*> many;
         for (size_t i = 0; i <= drawing_touches::kMaxKept; ++i)
           many.push_back(&t.Add("art/red.svg", {0, -1, 0}));
         t.Frame();
         for (SpriteRenderer* one : many) one->transform().Translate({0.01f, 0, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PatchedAfter([&] { c.change(*this); }), c.patched);
    EXPECT_EQ(renderer_.missedChanges(), 0);
  }
}

// The swap ring and the aim dots move at every frame for as long as the level is played.
TEST_F(FramePatchTest, SpritesMovedAtEveryFrameArePatchedAtEveryFrame) {
  const int64_t patched = renderer_.framesPatched();
  constexpr int kFrames = 2 * static_cast<int>(drawing_touches::kMaxKept);
  for (int frame = 1; frame <= kFrames; ++frame) {
    ball_->transform().localRotation(static_cast<float>(frame));
    others_[0]->transform().localRotation(static_cast<float>(frame));
    Frame();
  }
  EXPECT_EQ(renderer_.framesPatched() - patched, kFrames);
  EXPECT_EQ(renderer_.missedChanges(), 0);
}

TEST_F(FramePatchTest, APatchedMoveDamagesWhereTheSpriteWasAndWhereItIs) {
  renderer_.verifyUnchanged(false);
  Frame();
  const PixelRect before = Shown(*ball_);
  ball_->transform().position({1.5f, -3, 0});
  const std::vector<PixelRect> damage = Frame();
  EXPECT_EQ(renderer_.framesPatched(), 1);
  ASSERT_EQ(damage.size(), 2u);
  const PixelRect after = Shown(*ball_);
  EXPECT_TRUE((damage[0] == before && damage[1] == after) ||
              (damage[0] == after && damage[1] == before));
}

TEST_F(FramePatchTest, APatchThatDiffersFromAWholeRecordingIsCountedAndDrawnAsRecorded) {
  SquareAtTransform& square =
      engine_.world().CreateObject("square").AddComponent<SquareAtTransform>();
  Frame();
  square.untracked = 100;  // no bump: the patch cannot know
  ball_->transform().Translate({0.5f, 0, 0});
  const std::vector<PixelRect> damage = Frame();
  EXPECT_EQ(renderer_.framesPatched(), 1);
  EXPECT_EQ(renderer_.missedChanges(), 1);
  // Drawn as recorded whole: the square's two places are damaged as well as the ball's.
  EXPECT_GE(damage.size(), 3u);
  EXPECT_TRUE(Frame().empty());
}

TEST_F(FramePatchTest, WithoutPatchingEveryChangedFrameIsRecordedWhole) {
  renderer_.patchTouched(false);
  EXPECT_FALSE(PatchedAfter([&] { ball_->transform().Translate({0.5f, 0, 0}); }));
  EXPECT_EQ(renderer_.missedChanges(), 0);
}

// A second window's renderer records while the first forgets the touches it drew: the second
// cannot know them any more and records whole.
TEST_F(FramePatchTest, TouchesForgottenByAnotherRendererAreNotPatched) {
  RecordingDrawTarget otherTarget(540, 960);
  DamageRenderer other(otherTarget);
  other.verifyUnchanged(true);
  other.Draw(true);
  renderer_.Draw(true);
  ball_->transform().Translate({0.5f, 0, 0});
  renderer_.Draw(true);
  EXPECT_EQ(renderer_.framesPatched(), 1);
  const std::vector<PixelRect> damage = other.Draw(true);
  EXPECT_EQ(other.framesPatched(), 0);
  EXPECT_EQ(other.missedChanges(), 0);
  EXPECT_FALSE(damage.empty());
}
}  // namespace
