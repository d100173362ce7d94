// Which calls of a frame the backdrop holds, when it is worth one, and what it composes again as
// the frame changes: recorded calls drawn onto a recording target's pretend backdrop.

#include "platform/raster/backdrop.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/raster/damage_finder.h"
#include "platform/raster/display_list.h"
#include "support/fill_command.h"
#include "support/recording_draw_target.h"

namespace {
constexpr PixelRect kScreen{0, 0, 100, 100};

DrawCommand Clear() {
  DrawCommand call;
  call.kind = DrawCommand::Kind::kClear;
  call.bounds = kScreen;
  return call;
}

// A half-clear filled rectangle covering `bounds` in a colour of `shade`.
DrawCommand Fill(PixelRect bounds, float shade = 0.5f) {
  return FillCommand(bounds, shade, 0.5f);
}

// Frames fed to a backdrop the way the damage renderer feeds them.
class BackdropTest : public testing::Test {
 protected:
  // Tracks `frame` after the last one and draws it from the backdrop if it can.
  bool Frame(const std::vector<DrawCommand>& frame) {
    finder_.Find(last_, frame, kScreen);
    backdrop_.Track(finder_.matches());
    last_ = frame;
    return backdrop_.Update(frame);
  }
  std::vector<bool> Held() const { return backdrop_.held(); }

  RecordingDrawTarget target_{100, 100};
  Backdrop backdrop_{target_};
  DamageFinder finder_;
  std::vector<DrawCommand> last_;
};

// Two layers over the whole screen: enough still pixels to be worth a backdrop.
std::vector<DrawCommand> Layers() {
  return {Clear(), Fill(kScreen, 0.1f), Fill(kScreen, 0.2f)};
}

TEST_F(BackdropTest, HoldsTheSteadyCallsThatNoChangingCallUnderlies) {
  const PixelRect under{10, 10, 10, 10};      // drawn before the moving call, overlapping it
  const PixelRect over{24, 10, 10, 10};       // drawn after it, overlapping it
  const PixelRect elsewhere{60, 60, 10, 10};  // drawn after it, apart from it
  for (int frame = 0; frame <= Backdrop::kSteadyFrames; ++frame) {
    std::vector<DrawCommand> calls = Layers();
    calls.push_back(Fill(under));
    calls.push_back(Fill({15 + frame % 2, 12, 12, 6}));  // moves every frame
    calls.push_back(Fill(over));
    calls.push_back(Fill(elsewhere));
    EXPECT_EQ(Frame(calls), frame == Backdrop::kSteadyFrames) << "frame " << frame;
  }
  EXPECT_EQ(Held(), (std::vector<bool>{true, true, true, true, false, false, true}));
}

TEST_F(BackdropTest, IsKeptOnlyWithAClearFirstAndMoreStillPixelsThanAScreen) {
  struct Case {
    const char* name;
    std::vector<DrawCommand> calls;
    bool kept;
  };
  const Case cases[] = {
      {"two layers", Layers(), true},
      {"one layer", {Clear(), Fill(kScreen)}, false},
      {"no clear", {Fill(kScreen, 0.1f), Fill(kScreen, 0.2f), Fill(kScreen, 0.3f)}, false},
      {"small pictures", {Clear(), Fill({0, 0, 50, 50}), Fill({50, 50, 50, 50})}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDrawTarget target(100, 100);
    Backdrop backdrop(target);
    DamageFinder finder;
    std::vector<DrawCommand> last;
    bool kept = false;
    for (int frame = 0; frame <= Backdrop::kSteadyFrames; ++frame) {
      finder.Find(last, c.calls, kScreen);
      backdrop.Track(finder.matches());
      last = c.calls;
      kept = backdrop.Update(c.calls);
    }
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(target.backdropMade, c.kept) << "no backdrop's pixels kept without use";
  }
}

TEST_F(BackdropTest, ComposesWholeFirstThenOnlyWhatChanged) {
  std::vector<DrawCommand> calls = Layers();
  calls.push_back(Fill({10, 10, 10, 10}));
  calls.push_back(Fill({60, 60, 20, 20}));
  for (int frame = 0; frame <= Backdrop::kSteadyFrames; ++frame) Frame(calls);
  EXPECT_EQ(backdrop_.pixelsComposed(), kScreen.area());
  EXPECT_EQ(target_.clips, (std::vector<PixelRect>{{}}));  // drawn unclipped
  Frame(calls);
  EXPECT_EQ(backdrop_.pixelsComposed(), kScreen.area()) << "nothing changed";

  target_.Forget();
  calls[4] = Fill({60, 60, 20, 20}, 0.9f);
  ASSERT_TRUE(Frame(calls));
  EXPECT_FALSE(Held()[4]) << "a changed call leaves the backdrop";
  EXPECT_EQ(backdrop_.pixelsComposed(), kScreen.area() + 20 * 20);
  ASSERT_FALSE(target_.clips.empty());
  EXPECT_EQ(target_.clips.front(), (PixelRect{60, 60, 20, 20}));
  EXPECT_EQ(target_.rects.size(), 2u) << "the two layers under it, not the call itself";

  // A new backdrop (the target's was lost, or made at a new size) is composed whole again.
  target_.backdropMade = false;
  calls[3] = Fill({12, 10, 10, 10});
  Frame(calls);
  EXPECT_EQ(backdrop_.pixelsComposed(), 2 * kScreen.area() + 20 * 20);
}

TEST_F(BackdropTest, ACallPutOutByAChangedOneUnderItWaitsBeforeJoiningAgain) {
  const PixelRect still{40, 40, 10, 10};
  // The moving call reaches the still one in `touching` frames only.
  auto frameAt = [&](int x) {
    std::vector<DrawCommand> calls = Layers();
    calls.push_back(Fill({x, 40, 10, 10}));
    calls.push_back(Fill(still));
    return calls;
  };
  int x = 0;
  for (int frame = 0; frame <= Backdrop::kSteadyFrames; ++frame) Frame(frameAt(x++ % 2));
  ASSERT_TRUE(Held()[4]);
  Frame(frameAt(35));
  EXPECT_FALSE(Held()[4]) << "put out";
  int framesOut = 0;
  for (; framesOut < 4 * Backdrop::kRejoinFrames && !Held()[4]; ++framesOut)
    Frame(frameAt(x++ % 2));
  EXPECT_EQ(framesOut, Backdrop::kRejoinFrames);
}

TEST_F(BackdropTest, ACallKeptOutBeforeJoiningJoinsOnceSteadyAndUntouched) {
  const PixelRect still{40, 40, 10, 10};
  for (int frame = 0; frame < 3 * Backdrop::kSteadyFrames; ++frame) {
    std::vector<DrawCommand> calls = Layers();
    // Over the still call in the first frames, then away from it.
    calls.push_back(
        Fill({frame < Backdrop::kSteadyFrames + 2 ? 35 + frame % 2 : frame % 2, 40, 10, 10}));
    calls.push_back(Fill(still));
    Frame(calls);
    if (frame == Backdrop::kSteadyFrames + 1) {
      EXPECT_FALSE(Held()[4]);
    }
  }
  EXPECT_TRUE(Held()[4]);
}

TEST_F(BackdropTest, ManyChangedCallsStillKeepOutTheStillCallsOverThem) {
  constexpr int kMoving = static_cast<int>(Backdrop::kMaxLeftOutRects) + 8;
  for (int frame = 0; frame <= Backdrop::kSteadyFrames; ++frame) {
    std::vector<DrawCommand> calls = Layers();
    // More moving calls than are kept apart, the first of them under a still one drawn last.
    for (int i = 0; i < kMoving; ++i) calls.push_back(Fill({2 * i + frame % 2, 2 * i, 3, 3}));
    calls.push_back(Fill({0, 0, 4, 4}));
    calls.push_back(Fill({90, 90, 5, 5}));  // apart from all of them
    Frame(calls);
  }
  const std::vector<bool> held = Held();
  EXPECT_FALSE(held[held.size() - 2]);
  EXPECT_TRUE(held.back());
}

TEST_F(BackdropTest, IsFreedOnceItsLayersNoLongerStayStill) {
  for (int frame = 0; frame <= Backdrop::kSteadyFrames; ++frame)
    ASSERT_EQ(Frame(Layers()), frame == Backdrop::kSteadyFrames);
  ASSERT_TRUE(target_.backdropMade);
  std::vector<DrawCommand> calls = Layers();
  calls[2] = Fill(kScreen, 0.7f);
  EXPECT_FALSE(Frame(calls));
  EXPECT_FALSE(target_.backdropMade);
  EXPECT_EQ(target_.backdropsReleased, 1);
}

TEST_F(BackdropTest, ATargetWithoutOneIsNotAskedAgain) {
  target_.backdropAvailable = false;
  for (int frame = 0; frame <= 3 * Backdrop::kSteadyFrames; ++frame) EXPECT_FALSE(Frame(Layers()));
  EXPECT_EQ(target_.backdropsAsked, 1);
  EXPECT_EQ(Held(), (std::vector<bool>(3, false)));
}
}  // namespace
