#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/scene_registry.h"
#include "platform/core/template.h"
#include "platform/core/world.h"
#include "support/engine_fixture.h"

namespace {
std::vector<std::string> g_calls;

// Records every hook as "<object>.<hook>".
class Recorder : public Component {
 public:
  explicit Recorder(int order = 0) : order_(order) {}
  int executionOrder() const override { return order_; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { g_calls.push_back(object().name() + "." + hook); }
  int order_;
};

// Instantiates a template from its Update in the first frame only.
class Spawner : public Component {
 public:
  void Update() override {
    if (spawned_) return;
    spawned_ = true;
    g_calls.push_back("spawn-begin");
    Template("Spawned", [](SceneObject& root) { root.AddComponent<Recorder>(); }).Instantiate();
    g_calls.push_back("spawn-end");
  }

 private:
  bool spawned_ = false;
};

class HookOrderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
  }
};

TEST_F(HookOrderTest, SceneObjectsWakeTogetherAndExecutionOrderWinsOverCreationOrder) {
  SceneRegistry::Register("scn_hooks", [] {
    SceneObject::Create("late").AddComponent<Recorder>(10);
    SceneObject::Create("plain").AddComponent<Recorder>();
    SceneObject::Create("early").AddComponent<Recorder>(-10);
    g_calls.push_back("built");
  });
  ASSERT_TRUE(world().LoadSceneNow("scn_hooks"));
  Step();
  const std::vector<std::string> expected = {
      "built",        "early.Awake",   "early.OnEnable", "plain.Awake", "plain.OnEnable",
      "late.Awake",   "late.OnEnable", "early.Start",    "plain.Start", "late.Start",
      "early.Update", "plain.Update",  "late.Update"};
  EXPECT_EQ(g_calls, expected);
}

// A component that waited to start (disabled) and one made later start in the same frame by
// execution order, not by which came first.
TEST_F(HookOrderTest, ComponentsThatWaitedToStartStillStartByExecutionOrder) {
  Recorder& late = SceneObject::Create("late").AddComponent<Recorder>(10);
  late.enabled(false);
  Step();
  g_calls.clear();
  SceneObject::Create("early").AddComponent<Recorder>(-10);
  late.enabled(true);
  Step();
  const std::vector<std::string> starts = {"early.Start", "late.Start"};
  std::vector<std::string> seen;
  for (const std::string& call : g_calls) {
    if (call.ends_with(".Start")) seen.push_back(call);
  }
  EXPECT_EQ(seen, starts);
}

TEST_F(HookOrderTest, TemplateInstantiatedMidFrameWakesBeforeReturningAndStartsNextFrame) {
  SceneObject::Create("spawner").AddComponent<Spawner>();
  Step();
  const std::vector<std::string> firstFrame = {"spawn-begin", "Spawned.Awake", "Spawned.OnEnable",
                                               "spawn-end"};
  EXPECT_EQ(g_calls, firstFrame);
  g_calls.clear();
  Step();
  const std::vector<std::string> secondFrame = {"Spawned.Start", "Spawned.Update"};
  EXPECT_EQ(g_calls, secondFrame);
}

TEST_F(HookOrderTest, InactiveObjectWakesAtItsFirstActivation) {
  SceneObject& object = SceneObject::Create("sleeper");
  object.SetActive(false);
  object.AddComponent<Recorder>();
  Step(3);
  EXPECT_TRUE(g_calls.empty());
  object.SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"sleeper.Awake", "sleeper.OnEnable"}));
  g_calls.clear();
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"sleeper.Start", "sleeper.Update"}));
  g_calls.clear();
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"sleeper.OnDisable", "sleeper.OnEnable"}));
}

TEST_F(HookOrderTest, ChildOfInactiveParentFollowsTheParent) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& child = SceneObject::Create("child", &parent);
  child.AddComponent<Recorder>();
  g_calls.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"child.OnDisable"}));
}

TEST_F(HookOrderTest, DestroyRunsDisableThenDestroyAtTheEndOfTheFrame) {
  SceneObject& object = SceneObject::Create("doomed");
  object.AddComponent<Recorder>();
  Step();
  g_calls.clear();
  world().Destroy(object);
  EXPECT_TRUE(g_calls.empty()) << "destruction is deferred";
  Step();
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"doomed.Update", "doomed.OnDisable", "doomed.OnDestroy"}));
}
}  // namespace

// A class whose Update comes from its base still updates; one without any Update is not walked,
// and the others keep their execution order around it.
class InheritsUpdate : public Recorder {
 public:
  InheritsUpdate() : Recorder(5) {}
};
class NoUpdate : public Component {
 public:
  void Start() override { g_calls.push_back(object().name() + ".Start"); }
};

TEST_F(HookOrderTest, InheritedUpdatesRunAndComponentsWithoutOneAreSkippedInOrder) {
  SceneObject::Create("inherits").AddComponent<InheritsUpdate>();
  SceneObject::Create("still").AddComponent<NoUpdate>();
  SceneObject::Create("plain").AddComponent<Recorder>();
  Step();
  g_calls.clear();
  Step(2);
  const std::vector<std::string> expected = {"plain.Update", "inherits.Update", "plain.Update",
                                             "inherits.Update"};
  EXPECT_EQ(g_calls, expected);
  world().Destroy(*world().Find("plain"));
  Step();
  g_calls.clear();
  Step();
  EXPECT_EQ(g_calls, std::vector<std::string>{"inherits.Update"})
      << "a destroyed one leaves the walk";
}

namespace {
// Notes each of its Updates and runs an action once, in the next one.
class Switcher : public Component {
 public:
  void Update() override {
    g_calls.push_back("switch");
    if (!action) return;
    std::function<void()> run = std::move(action);
    action = nullptr;
    run();
  }
  std::function<void()> action;
};

// A component switched on or off by another one's Update in the middle of the walk is updated in
// that step exactly when it comes after the switch in execution order and is started and on by
// then; switched on again after a step off, it joins the walk again in its place.
TEST_F(HookOrderTest, ASwitchInTheMiddleOfTheWalkTakesEffectAheadOfIt) {
  enum class Action { kEnable, kDisable, kActivate, kDeactivate };
  struct Case {
    Action action;
    int targetOrder;       // the switch runs at 0
    bool startedBefore;    // the target started (and updated) before it was switched off
    bool updatedThatStep;  // the target's Update ran in the step of the switch
    bool updatedNextStep;
  };
  const Case cases[] = {
      {Action::kEnable, 5, true, true, true},       {Action::kEnable, -5, true, false, true},
      {Action::kEnable, 5, false, false, true},     {Action::kDisable, 5, true, false, false},
      {Action::kDisable, -5, true, true, false},    {Action::kActivate, 5, true, true, true},
      {Action::kActivate, -5, true, false, true},   {Action::kDeactivate, 5, true, false, false},
      {Action::kDeactivate, -5, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << static_cast<int>(c.action) << " order "
                                    << c.targetOrder << " started " << c.startedBefore);
    SceneObject& target = SceneObject::Create("target");
    auto& recorder = target.AddComponent<Recorder>(c.targetOrder);
    auto& switcher = SceneObject::Create("switcher").AddComponent<Switcher>();
    const bool switchesOn = c.action == Action::kEnable || c.action == Action::kActivate;
    auto off = [&] {
      if (c.action == Action::kActivate) {
        target.SetActive(false);
      } else {
        recorder.enabled(false);
      }
    };
    if (switchesOn && !c.startedBefore) off();
    Step();
    if (switchesOn && c.startedBefore) {
      off();
      Step();  // a step with the target off
    }
    switcher.action = [&] {
      switch (c.action) {
        case Action::kEnable:
          return recorder.enabled(true);
        case Action::kDisable:
          return recorder.enabled(false);
        case Action::kActivate:
          return target.SetActive(true);
        case Action::kDeactivate:
          return target.SetActive(false);
      }
    };
    auto updated = [] {
      return std::find(g_calls.begin(), g_calls.end(), "target.Update") != g_calls.end();
    };
    g_calls.clear();
    Step();
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "switch"), 1) << "once a step";
    EXPECT_EQ(updated(), c.updatedThatStep);
    g_calls.clear();
    Step();
    EXPECT_EQ(updated(), c.updatedNextStep);
    world().Destroy(target);
    world().Destroy(switcher.object());
    Step();
  }
}

// Switched off and on again between two steps, a component is updated once a step.
TEST_F(HookOrderTest, SwitchedOffAndOnBetweenStepsUpdatesOnceAStep) {
  auto& recorder = SceneObject::Create("target").AddComponent<Recorder>();
  Step();
  recorder.enabled(false);
  recorder.enabled(true);
  recorder.object().SetActive(false);
  recorder.object().SetActive(true);
  g_calls.clear();
  Step(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"target.Update", "target.Update"}));
}

// Records the stages of the frame a system is called at.
class StageRecorder : public EngineSystem {
 public:
  void BeginDrawnFrame() override { g_calls.push_back("drawn frame"); }
  void BeginFrame() override { g_calls.push_back("step"); }
  void Draw() override { g_calls.push_back("draw"); }
};

TEST_F(HookOrderTest, ADrawnFrameTakesInItsEventsOnceBeforeItsSteps) {
  engine().AddSystem(std::make_unique<StageRecorder>());
  // A 60 Hz frame is two steps of the 120 a second; a frame too short for a step draws nothing.
  engine().Frame(1.0f / 60);
  engine().Frame(1.0f / 480);
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"drawn frame", "step", "step", "draw", "drawn frame"}));
  g_calls.clear();
  engine().Step(1.0f / 60);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"drawn frame", "step", "draw"}));
}
}  // namespace
