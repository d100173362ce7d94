/*
 * Checks coroutines that a component owns. StartRoutine runs one up to its first wait within the
 * call, and each Step then resumes those whose wait is over. Owner's routines leave their traces
 * in its fields, which the tests compare after a known number of steps, at 60 a second. Game time,
 * and with it the waits and repeating calls counted in it, stands still at time scale zero.
 */
#include "platform/core/routine.h"

#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "support/engine_fixture.h"

namespace {
// Counts how many frames each kind of wait took; also owns a guard whose destructor must run
// when the routine is stopped mid-wait.
struct Guard {
  // Points to a flag outside the coroutine frame, since the guard itself is gone when the flag is
  // read.
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

class Owner : public Component {
 public:
  std::vector<std::string> steps;
  // -1 stands for a wait that has not ended yet.
  int64_t resumedAtFrame = -1;
  bool guardDestroyed = false;
  bool flag = false;
  int childrenRun = 0;

  Routine Steps() {
    steps.push_back("first");
    co_await WaitForNextFrame();
    steps.push_back("second");
  }
  Routine WaitGame(float seconds) {
    co_await WaitForSeconds(seconds);
    resumedAtFrame = Time::frameCount();
  }
  Routine WaitReal(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    resumedAtFrame = Time::frameCount();
  }
  Routine Guarded() {
    Guard guard{&guardDestroyed};
    co_await WaitForSeconds(100);
    steps.push_back("never");
  }
  Routine WaitFlag() {
    co_await WaitUntil([this] { return flag; });
    steps.push_back("flag");
  }
  Routine Instant() {
    ++childrenRun;
    co_return;
  }
  Routine ManyChildren(int count) {
    // Each child ends without waiting, so the loop goes on at once; if every resumption nested in
    // the last, a large count would exhaust the stack.
    for (int i = 0; i < count; ++i) co_await Instant();
    steps.push_back("children done");
  }
  Routine Child() {
    co_await WaitForSeconds(0.1f);
    steps.push_back("child");
  }
  Routine Parent() {
    co_await Child();
    steps.push_back("parent");
  }
};

class RoutineTest : public EngineTest {
 protected:
  Owner& MakeOwner() { return SceneObject::Create("owner").AddComponent<Owner>(); }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  Owner& owner = MakeOwner();
  owner.StartRoutine(owner.Steps());
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"first"}));
  Step();
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RoutineTest, HalfASecondAtSixtyFramesPerSecondResumesAfterExactlyThirtyFrames) {
  Owner& owner = MakeOwner();
  Step();
  const int64_t start = Time::frameCount();
  owner.StartRoutine(owner.WaitGame(0.5f));
  // 30 steps of 1/60 s make 0.5 s, so after 29 the wait must still be unfinished.
  Step(29);
  EXPECT_EQ(owner.resumedAtFrame, -1);
  Step();
  EXPECT_EQ(owner.resumedAtFrame, start + 30);
}

TEST_F(RoutineTest, AtTimeScaleZeroGameWaitsStandStillWhileRealAndFrameWaitsPass) {
  // Separate owners, as each keeps its results in its own fields.
  Owner& game = MakeOwner();
  Owner& real = MakeOwner();
  Owner& frame = MakeOwner();
  Time::timeScale(0);
  game.StartRoutine(game.WaitGame(0.1f));
  real.StartRoutine(real.WaitReal(0.1f));
  frame.StartRoutine(frame.Steps());
  Step(60);
  EXPECT_EQ(game.resumedAtFrame, -1);
  EXPECT_NE(real.resumedAtFrame, -1);
  EXPECT_EQ(frame.steps.size(), 2u);
  Time::timeScale(1);
  // Six steps of 1/60 s make up the whole 0.1 s, as none of it passed while paused.
  Step(6);
  EXPECT_NE(game.resumedAtFrame, -1);
}

TEST_F(RoutineTest, ZeroSecondWaitTakesOneFrame) {
  Owner& owner = MakeOwner();
  owner.StartRoutine(owner.WaitGame(0));
  EXPECT_EQ(owner.resumedAtFrame, -1);
  Step();
  EXPECT_EQ(owner.resumedAtFrame, Time::frameCount());
}

TEST_F(RoutineTest, TenThousandInstantChildrenInALoopUseNoStack) {
  Owner& owner = MakeOwner();
  owner.StartRoutine(owner.ManyChildren(10000));
  EXPECT_EQ(owner.childrenRun, 10000);
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"children done"}));
}

TEST_F(RoutineTest, ParentResumesWhenItsChildEnds) {
  Owner& owner = MakeOwner();
  owner.StartRoutine(owner.Parent());
  // The child's 0.1 s takes six steps; the seventh leaves open whether the parent resumes in the
  // same frame.
  Step(7);
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(RoutineTest, UntilChecksEachFrame) {
  Owner& owner = MakeOwner();
  owner.StartRoutine(owner.WaitFlag());
  Step(3);
  EXPECT_TRUE(owner.steps.empty());
  owner.flag = true;
  Step();
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, StoppingMidWaitRunsLocalDestructors) {
  Owner& owner = MakeOwner();
  RoutineId id = owner.StartRoutine(owner.Guarded());
  Step();
  EXPECT_TRUE(owner.IsRoutineRunning(id));
  owner.StopRoutine(id);
  // Stopping destroys the suspended coroutine within the call, so no Step is needed.
  EXPECT_TRUE(owner.guardDestroyed);
  EXPECT_FALSE(owner.IsRoutineRunning(id));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
  Owner& paused = MakeOwner();
  Owner& doomed = MakeOwner();
  paused.StartRoutine(paused.Guarded());
  doomed.StartRoutine(doomed.Guarded());
  paused.object().SetActive(false);
  EXPECT_TRUE(paused.guardDestroyed);
  bool* doomedGuard = &doomed.guardDestroyed;
  EXPECT_FALSE(*doomedGuard);
  world().Destroy(doomed.object());
  world().EndFrame();
  // The doomed component is gone after EndFrame, so its flag can no longer be read; the count of
  // running routines shows the stop instead.
  EXPECT_EQ(world().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, RepeatingCallsHonourFirstDelayPeriodAndCancel) {
  Owner& owner = MakeOwner();
  std::vector<int64_t> frames;
  RepeatingCallId id =
      owner.InvokeRepeating([&] { frames.push_back(Time::frameCount()); }, 0.5f, 0.25f);
  Step(29);
  EXPECT_TRUE(frames.empty());
  Step(31);  // one second in all: calls at 0.5, 0.75 and 1.0 s
  // 0.5 s is 30 frames and 0.25 s is 15, hence frames 30, 45 and 60.
  EXPECT_EQ(frames, (std::vector<int64_t>{30, 45, 60}));
  Time::timeScale(0);
  Step(60);
  EXPECT_EQ(frames.size(), 3u) << "repeating calls stand still while paused";
  Time::timeScale(1);
  // Time runs again here, so without the cancel the next 60 steps would bring four more calls.
  owner.CancelInvoke(id);
  Step(60);
  EXPECT_EQ(frames.size(), 3u);
}

TEST_F(RoutineTest, SingleDelayedCallRunsOnce) {
  Owner& owner = MakeOwner();
  int calls = 0;
  owner.Invoke([&] { ++calls; }, 0.1f);
  // The call is due after six steps; the other 54 would show a repeat.
  Step(60);
  EXPECT_EQ(calls, 1);
}
}  // namespace
