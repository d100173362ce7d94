/*
 * Checks when handles and lookups stop seeing an object that is destroyed, deactivated or renamed.
 * Destroy only marks its target; the object goes at the end of the frame, and from then on its
 * handles read empty. Step runs whole frames, while EndFrame alone runs just that last stage.
 */
#include "platform/base/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "support/engine_fixture.h"

namespace {
class Probe : public Component {};

using HandleTest = EngineTest;

TEST_F(HandleTest, HandleReadsEmptyFromTheEndOfTheFrameOfDestruction) {
  SceneObject& object = SceneObject::Create("target");
  Probe& probe = object.AddComponent<Probe>();
  Handle<SceneObject> objectHandle = object.handle();
  Handle<Probe> probeHandle = &probe;
  // Made from the derived handle, so it shows that a handle converted to a base type empties along
  // with its source.
  Handle<Component> baseHandle = probeHandle;

  world().Destroy(object);
  EXPECT_TRUE(objectHandle) << "code later in the same frame still sees the object";
  EXPECT_TRUE(object.destroyPending());
  world().EndFrame();
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(probeHandle);
  EXPECT_FALSE(baseHandle);
  EXPECT_EQ(world().Find("target"), nullptr);
}

TEST_F(HandleTest, DelayedDestroyWaitsForGameTimeAndNotAtTimeScaleZero) {
  SceneObject& object = SceneObject::Create("later");
  Handle<SceneObject> handle = object.handle();
  world().Destroy(object, 0.5f);
  // At 60 steps a second, 29 steps make about 0.483 s, one step short of the delay; the 120 paused
  // steps add nothing, and the single step after them reaches 0.5 s.
  Step(29);
  EXPECT_TRUE(handle);
  Time::timeScale(0);
  Step(120);
  EXPECT_TRUE(handle) << "no game time passes while paused";
  Time::timeScale(1);
  Step(1);
  EXPECT_FALSE(handle) << "gone at the end of the frame in which 0.5 s passed";
}

TEST_F(HandleTest, DestroyingAParentDestroysItsChildren) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& child = SceneObject::Create("child", &parent);
  Handle<SceneObject> childHandle = child.handle();
  world().Destroy(parent);
  Step();
  EXPECT_FALSE(childHandle);
}

TEST_F(HandleTest, DestroyingOneComponentKeepsTheObject) {
  SceneObject& object = SceneObject::Create("holder");
  Probe& probe = object.AddComponent<Probe>();
  Handle<Probe> probeHandle = &probe;
  world().Destroy(probe);
  Step();
  EXPECT_FALSE(probeHandle);
  EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(world().Find("holder"), &object);
}

TEST_F(HandleTest, LookupByNameAndTagFollowsRenamesActivationAndDestruction) {
  SceneObject& a = SceneObject::Create("a");
  SceneObject& b = SceneObject::Create("b");
  a.tag("Ball");
  b.tag("Ball");
  EXPECT_EQ(world().FindWithTag("Ball"), &a);
  EXPECT_EQ(world().FindAllWithTag("Ball").size(), 2u);
  a.SetActive(false);
  // FindWithTag and Find pass over inactive objects, so b, the second made, now answers for the
  // tag.
  EXPECT_EQ(world().FindWithTag("Ball"), &b);
  EXPECT_EQ(world().Find("a"), nullptr);
  EXPECT_EQ(world().FindIncludingInactive("a"), &a);
  b.name("renamed");
  EXPECT_EQ(world().Find("b"), nullptr);
  EXPECT_EQ(world().Find("renamed"), &b);
  b.tag("Wall");
  // a still carries the tag but is inactive, and b has just changed its own, so none is left.
  EXPECT_TRUE(world().FindAllWithTag("Ball").empty());
  world().Destroy(b);
  Step();
  EXPECT_EQ(world().FindWithTag("Wall"), nullptr);
}
}  // namespace
