// Everything that can change a picture bumps the drawing revision, and setting a value an object
// already has bumps nothing (a widget kept each frame over a still object costs no recording).

#include "platform/base/drawing_revision.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/screen.h"
#include "platform/core/time.h"
#include "platform/raster/text_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/screen_overlay.h"
#include "platform/ui/text.h"
#include "support/ui_fixture.h"

namespace {
// Holds one scene with widgets, a sprite, a camera, an overlay and a burst. The references are set
// up in the order they are declared, so ui_, which the others are made from, has to come first.
class DrawingRevisionTest : public testing::Test {
 protected:
  UiFixture ui_;
  UiRect& rect_ = ui_.AddRect("widget", {10, 20}, {100, 50});
  SceneObject& widget_ = rect_.object();
  Image& image_ = widget_.AddComponent<Image>();
  Text& text_ = ui_.AddRect("label", {0, 0}, {200, 60}).object().AddComponent<Text>();
  SceneObject& world_ = ui_.engine().world().CreateObject("thing");
  SpriteRenderer& renderer_ = world_.AddComponent<SpriteRenderer>();
  Camera& camera_ = ui_.engine().world().CreateObject("Main Camera").AddComponent<Camera>();
  ScreenOverlay& overlay_ =
      ui_.engine().world().CreateObject("cover").AddComponent<ScreenOverlay>();
  ParticleBurst& burst_ = ui_.engine().world().CreateObject("burst").AddComponent<ParticleBurst>();
};

TEST_F(DrawingRevisionTest, EveryChangeOfAPictureBumpsItAndTheSameValueAgainDoesNot) {
  // Fetched, like the extra object, before any revision is read, so that making them is not
  // counted as part of a case.
  const Sprite* ball = Sprites::Get("art/balls/b_1.svg");
  SceneObject& other = ui_.engine().world().CreateObject("other");
  struct Case {
    const char* name;
    std::function<void()> change;
    bool againBumps = false;  // the same change made again still changes the picture
  };
  // The cases run in this order on one shared scene, and what one sets stays for the next. A new
  // case needs a value that differs from what its object has by then, or its first call bumps
  // nothing and the test fails.
  const std::vector<Case> cases = {
      {"local position",
       [&] {
         world_.transform().localPosition({1, 2, 0});
       }},
      {"local rotation", [&] { world_.transform().localRotation(30); }},
      {"local scale",
       [&] {
         world_.transform().localScale({2, 2, 1});
       }},
      {"world position",
       [&] {
         // No parent is set yet, so world and local position are the same here: {3, 2, 0} has to
         // differ from the {1, 2, 0} set above.
         world_.transform().position({3, 2, 0});
       }},
      {"world rotation", [&] { world_.transform().rotation(45); }},
      {"parent", [&] { world_.transform().SetParent(&other.transform()); }},
      {"active", [&] { world_.SetActive(false); }},
      {"active again", [&] { world_.SetActive(true); }},
      {"enabled", [&] { renderer_.enabled(false); }},
      {"enabled again", [&] { renderer_.enabled(true); }},
      {"widget enabled", [&] { image_.enabled(false); }},
      {"widget enabled again", [&] { image_.enabled(true); }},
      {"name (the main camera is found by it)", [&] { camera_.object().name("Camera"); }},
      {"tag", [&] { camera_.object().tag("MainCamera"); }},
      {"object made", [&] { ui_.engine().world().CreateObject("new"); }, true},
      {"component added", [&] { other.AddComponent<SpriteRenderer>(); }, true},
      {"object destroyed", [&] { SceneObject::Destroy(other); }},
      {"sprite", [&] { renderer_.sprite(ball); }},
      {"sprite colour",
       [&] {
         renderer_.color({1, 0, 0, 1});
       }},
      {"flip x", [&] { renderer_.flipX(true); }},
      {"flip y", [&] { renderer_.flipY(true); }},
      {"drawing order", [&] { renderer_.sortingOrder(3); }},
      {"camera size", [&] { camera_.orthographicSize(7); }},
      {"screen size", [&] { Screen::SetSize(600, 960); }, true},
      {"widget colour",
       [&] {
         image_.color({0, 1, 0, 1});
       }},
      {"widget tint",
       [&] {
         image_.tint({0.5f, 0.5f, 0.5f, 1});
       }},
      {"image", [&] { image_.sprite(ball); }},
      {"fill method", [&] { image_.fillMethod(FillMethod::kHorizontal); }},
      {"fill amount", [&] { image_.fillAmount(0.5f); }},
      {"fill from the end", [&] { image_.fillFromEnd(true); }},
      {"aspect kept", [&] { image_.preserveAspect(true); }},
      {"text", [&] { text_.text("Level 2"); }},
      {"font size", [&] { text_.fontSize(30); }},
      {"alignment", [&] { text_.alignment(TextAlignment::kUpperLeft); }},
      {"outline",
       [&] {
         text_.outline({1, 1, 1, 1}, 2);
       }},
      {"font", [&] { text_.font("fonts/ja.otf"); }},
      {"anchor min",
       [&] {
         rect_.anchorMin({0, 0});
       }},
      {"anchor max",
       [&] {
         rect_.anchorMax({1, 1});
       }},
      {"pivot",
       [&] {
         rect_.pivot({0, 1});
       }},
      {"anchored position",
       [&] {
         rect_.anchoredPosition({5, 5});
       }},
      {"size",
       [&] {
         rect_.sizeDelta({80, 80});
       }},
      {"anchor",
       [&] {
         // The anchors stand at {0, 0} and {1, 1} from the cases above, so this point differs from
         // both.
         rect_.Anchor({0.25f, 0.25f});
       }},
      {"stretch", [&] { rect_.Stretch(); }},
      {"screen position",
       [&] {
         // Given the same screen point, the second call must arrive at the position the rectangle
         // already has, or it would bump.
         rect_.SetScreenPosition({100, 200});
       }},
      // Set again, the order joins its equals anew, as the last of them.
      {"canvas order", [&] { ui_.canvas().sortingOrder(4); }, true},
      {"overlay picture", [&] { overlay_.texture(ball); }},
      {"overlay colour",
       [&] {
         overlay_.color({1, 1, 1, 1});
       }},
      {"overlay opacity", [&] { overlay_.opacity(0.5f); }},
      {"overlay depth", [&] { overlay_.depth(5); }, true},
      {"particle colour",
       [&] {
         burst_.color({1, 0, 1, 1});
       }},
      {"particle picture", [&] { burst_.sprite(ball); }},
      {"particle size", [&] { burst_.size(0.3f); }},
      {"particle fade", [&] { burst_.fade(false); }},
      {"burst played", [&] { burst_.Play(); }, true},
      {"burst flying", [&] { burst_.Advance(0.01f); }, true},
      {"burst stopped", [&] { burst_.Stop(); }},
      {"default font (another language's)", [&] { TextRenderer::DefaultFont("fonts/ja.otf"); }},
  };
  // The default font and the screen size are global and would leak into later tests, so both are
  // put back at the end.
  const std::string defaultFont = TextRenderer::DefaultFont();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The revision is read anew before each of the two calls, as they are judged apart. If the
    // first call takes it from 40 to 41, the second must leave it at 41 for a plain case and raise
    // it for one marked againBumps.
    uint64_t before = drawing_revision::Current();
    c.change();
    EXPECT_GT(drawing_revision::Current(), before) << "the change bumps";
    before = drawing_revision::Current();
    c.change();
    // An equality and not a one-way check, so a marked case that stops bumping fails as well as an
    // unmarked one that starts to.
    EXPECT_EQ(drawing_revision::Current() > before, c.againBumps) << "the same change again";
  }
  Screen::SetSize(540, 960);
  TextRenderer::DefaultFont(defaultFont);
}

// A frame of steps in which nothing drawable changes leaves the revision where it was: the
// engine's own walk bumps nothing, nor does a burst on the game's clock while the game is paused.
TEST_F(DrawingRevisionTest, StepsInWhichNothingChangesLeaveItStill) {
  for (const bool burstPlays : {false, true}) {
    SCOPED_TRACE(burstPlays ? "a burst held by the pause" : "nothing moving");
    // A burst on game time stands still at time scale 0, so its particles change nothing while
    // isPlaying stays true.
    burst_.clock(ParticleClock::kGameTime);
    burstPlays ? burst_.Play() : burst_.Stop();
    Time::timeScale(0);
    // This frame takes in whatever Play, Stop and the new time scale changed, so the reading after
    // it starts from rest.
    ui_.Frame();
    const uint64_t before = drawing_revision::Current();
    for (int i = 0; i < 10; ++i) ui_.Frame();
    EXPECT_EQ(drawing_revision::Current(), before);
    // Shows that the burst was held and had not simply ended, which would also leave the revision
    // still.
    EXPECT_EQ(burst_.isPlaying(), burstPlays);
    // The time scale is global, so it goes back to 1 for the next round and for later tests.
    Time::timeScale(1);
  }
}
}  // namespace
