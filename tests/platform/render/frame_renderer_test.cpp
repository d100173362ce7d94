/*
 * Checks the order and geometry of a drawn frame by drawing into a target that records its calls.
 * Sprites go first, by sorting order and then by creation; interface components follow in their
 * registered order, and sprites at the above-interface order come last. Hidden, disabled and
 * off-screen sprites leave no quad. The scene is a 1080 x 1920 screen with a camera at the origin,
 * half height 5.2, so a world unit is about 184.6 pixels.
 */
#include "platform/render/frame_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/screen.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/interface_draw_registry.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/paths.h"
#include "support/recording_draw_target.h"
#include "support/saved_paths.h"
#include "support/svg_fixture.h"

namespace {
// Records the order of interface drawing and whether a target was current then.
class InterfaceProbe : public Component {
 public:
  explicit InterfaceProbe(std::vector<std::string>* log) : log_(log) {}
  void OnEnable() override { InterfaceDrawRegistry::Add(*this, order); }
  void OnDisable() override { InterfaceDrawRegistry::Remove(*this); }
  // The registry outlives the probe and must not keep a destroyed one. Removal can therefore come
  // a second time, after OnDisable.
  ~InterfaceProbe() override { InterfaceDrawRegistry::Remove(*this); }
  void OnInterfaceDraw() override {
    log_->push_back(object().name() + (DrawTarget::current() ? "" : " without target"));
    // Leaves a rectangle in the recording, so tests can count interface drawings and place them
    // among the sprites' quads.
    DrawTarget::current()->FillRect({0, 0, 1, 1}, {});
  }
  int order = 0;

 private:
  // Borrowed from the test and written only while drawing, so it has to live through each Draw
  // call.
  std::vector<std::string>* log_;
};

class FrameRendererTest : public testing::Test {
 protected:
  SavedPaths savedPaths;
  void SetUp() override {
    Paths::assetDir(FreshAssetDir());
    Screen::SetSize(1080, 1920);
    SceneObject& cameraObject = engine_.world().CreateObject("Main Camera");
    cameraObject.AddComponent<Camera>().orthographicSize(5.2f);
  }
  // The name serves as both object name and file name, which lets DrawnNames tell sprites apart by
  // path. The file has to be written before the sprite is fetched, or a placeholder would come
  // back.
  SpriteRenderer& AddSprite(const std::string& name, int sortingOrder, Vec3 position = {}) {
    WriteFile(Paths::Asset(name + ".svg"), SquareSvg(256, "#00ff00"));
    SceneObject& object = engine_.world().CreateObject(name);
    object.transform().position(position);
    auto& renderer = object.AddComponent<SpriteRenderer>(Sprites::Get(name + ".svg"));
    renderer.sortingOrder(sortingOrder);
    return renderer;
  }
  // Draws a whole frame into a fresh target and reduces each drawn path to its bare name. The 5
  // stands for the slash and ".svg": in "/x/back.svg" the last slash is at 2 and the length is 11,
  // so 11 - 2 - 5 = 4 characters remain.
  std::vector<std::string> DrawnNames() {
    RecordingDrawTarget target(1080, 1920);
    FrameRenderer::Draw(target);
    std::vector<std::string> names;
    for (const std::string& path : target.DrawnPaths()) {
      names.push_back(path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 5));
    }
    return names;
  }
  Engine engine_{EngineConfig{}};
};

TEST_F(FrameRendererTest, DrawsBySortingOrderThenCreationOrderAndSkipsHiddenOnes) {
  AddSprite("back", -5);
  SpriteRenderer& first = AddSprite("first", 2);
  AddSprite("second", 2);
  AddSprite("middle", 0);
  SpriteRenderer& hidden = AddSprite("hidden", 1);
  hidden.object().SetActive(false);
  AddSprite("disabled", 1).enabled(false);
  // The camera sees x from -2.925 to 2.925, so a sprite half a unit wide at x = 20 is far outside.
  AddSprite("offscreen", 1, {20, 0, 0});
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"back", "middle", "first", "second"}));
  first.sortingOrder(3);
  hidden.object().SetActive(true);
  EXPECT_EQ(DrawnNames(),
            (std::vector<std::string>{"back", "middle", "hidden", "second", "first"}));
  // Renderers enabled, disabled or given their old order again since the last drawing.
  AddSprite("late", -10);
  // Back at order 2 it ties with "second" and goes before it again: ties follow creation, not the
  // latest change.
  first.sortingOrder(2);
  hidden.enabled(false);
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"late", "back", "middle", "first", "second"}));
  // A renderer enabled with nothing else changed (its order the default one) joins the drawing.
  AddSprite("front", 0);
  EXPECT_EQ(DrawnNames(),
            (std::vector<std::string>{"late", "back", "middle", "front", "first", "second"}));
}

TEST_F(FrameRendererTest, QuadIsPlacedInScreenPixelsAtTheScreensDensity) {
  SpriteRenderer& ball = AddSprite("ball", 0, {1, 1, 0});
  ball.color({1, 0, 0, 0.5f});
  ball.transform().localScale({-2, 1, 1});
  ball.transform().localRotation(30);
  RecordingDrawTarget target(1080, 1920);
  FrameRenderer::Draw(target);
  ASSERT_EQ(target.quads.size(), 1u);
  const TextureQuad& quad = target.quads[0].quad;
  const float ppu = 1920 / 10.4f;  // screen pixels per world unit
  // One unit right of and above the centre is about (724.6, 775.4); y is subtracted because the
  // screen's y grows downwards.
  EXPECT_NEAR(quad.position.x, 540 + ppu, 1e-2f);
  EXPECT_NEAR(quad.position.y, 960 - ppu, 1e-2f);
  EXPECT_NEAR(quad.size.x, ppu, 1e-2f);  // 0.5 units wide, scaled by 2
  EXPECT_NEAR(quad.size.y, ppu / 2, 1e-2f);
  EXPECT_TRUE(quad.flipX);  // negative scale mirrors
  EXPECT_FALSE(quad.flipY);
  EXPECT_FLOAT_EQ(quad.rotation, 30);
  EXPECT_EQ(quad.tint, (Color{1, 0, 0, 0.5f}));
  // The image is asked for at the drawn density: 256 texels shown ~185 px wide.
  EXPECT_EQ(target.images[0].width, static_cast<int>(std::ceil(ppu)));
}

TEST_F(FrameRendererTest, InterfaceDrawsAfterSpritesInOrderWithTheTargetCurrent) {
  std::vector<std::string> log;
  AddSprite("ball", 100);
  for (const auto& [name, order] : {std::pair{"top", 5}, {"bottom", -1}, {"middle", 0}}) {
    auto& probe = engine_.world().CreateObject(name).AddComponent<InterfaceProbe>(&log);
    probe.order = order;
    // OnEnable registers with the order held at that moment, but the real one is set only after
    // the component is added, so it is registered again here. The log expects each name once, so a
    // repeated Add must not make a second entry.
    InterfaceDrawRegistry::Add(probe, order);
  }
  // Deactivating the object runs OnDisable, which takes the probe out of the registry.
  engine_.world().Find("middle")->SetActive(false);
  RecordingDrawTarget target(1080, 1920);
  FrameRenderer::Draw(target);
  EXPECT_EQ(log, (std::vector<std::string>{"bottom", "top"}));
  EXPECT_EQ(target.quads.size(), 1u);
  EXPECT_EQ(target.rects.size(), 2u);
  EXPECT_EQ(DrawTarget::current(), nullptr);  // only during the pass (no window here)
}
TEST_F(FrameRendererTest, SpritesAboveTheInterfaceDrawAfterIt) {
  std::vector<std::string> log;
  // Created first yet drawn last, so its place comes from the sorting order alone.
  AddSprite("target", FrameRenderer::kAboveInterface);
  AddSprite("ball", 100);
  auto& probe = engine_.world().CreateObject("band").AddComponent<InterfaceProbe>(&log);
  InterfaceDrawRegistry::Add(probe, 0);
  RecordingDrawTarget target(1080, 1920);
  FrameRenderer::Draw(target);
  // The ball at order 100 is still below the interface: ball, band, then target.
  EXPECT_EQ(target.calls, (std::vector<std::string>{"quad", "rect", "quad"}));
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"ball", "target"}));
}
}  // namespace
