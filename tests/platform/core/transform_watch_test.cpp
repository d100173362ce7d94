#include "platform/core/transform_watch.h"

#include <utility>

#include "platform/core/scene_object.h"
#include "support/engine_fixture.h"

namespace {
using TransformWatchTest = EngineTest;

class ChangeCount : public TransformListener {
 public:
  void OnTransformChanged() override { ++changes; }
  int changes = 0;
};

// A watch hears of each change of its transform's local pose or parent, and of nothing that
// leaves them as they were.
TEST_F(TransformWatchTest, HearsEachChangeOfThePoseOrTheParentOnly) {
  SceneObject& object = SceneObject::Create("watched");
  SceneObject& parent = SceneObject::Create("parent");
  Transform& t = object.transform();
  ChangeCount count;
  TransformWatch watch;
  watch.Watch(t, count);
  struct Case {
    const char* what;
    void (*change)(Transform&, Transform&);
    int heard;
  };
  const Case cases[] = {
      {"moved",
       [](Transform& t, Transform&) {
         t.localPosition({1, 0, 0});
       },
       1},
      {"put where it was",
       [](Transform& t, Transform&) {
         t.localPosition({1, 0, 0});
       },
       0},
      {"turned", [](Transform& t, Transform&) { t.localRotation(30); }, 1},
      {"scaled",
       [](Transform& t, Transform&) {
         t.localScale({2, 2, 1});
       },
       1},
      {"given a parent", [](Transform& t, Transform& p) { t.SetParent(&p, false); }, 1},
      {"given the same parent", [](Transform& t, Transform& p) { t.SetParent(&p, false); }, 0},
      {"its parent moved",
       [](Transform&, Transform& p) {
         p.localPosition({0, 3, 0});
       },
       0},
  };
  for (const Case& c : cases) {
    count.changes = 0;
    c.change(t, parent.transform());
    EXPECT_EQ(count.changes, c.heard) << c.what;
  }
}

// A stopped watch hears nothing, a moved one goes on in its new place only, one aimed at another
// transform hears only that one, and a transform that goes first leaves its watches watching
// nothing.
TEST_F(TransformWatchTest, StopsMovesAndOutlivesItsTransform) {
  SceneObject& object = SceneObject::Create("watched");
  ChangeCount first;
  ChangeCount second;
  TransformWatch stopped;
  stopped.Watch(object.transform(), first);
  stopped.Stop();
  TransformWatch moved;
  moved.Watch(object.transform(), second);
  TransformWatch movedTo(std::move(moved));
  object.transform().localPosition({1, 0, 0});
  EXPECT_EQ(first.changes, 0);
  EXPECT_EQ(second.changes, 1);
  EXPECT_FALSE(moved.watching());
  EXPECT_TRUE(movedTo.watching());

  TransformWatch reaimed;
  ChangeCount third;
  SceneObject& other = SceneObject::Create("other");
  reaimed.Watch(object.transform(), third);
  reaimed.Watch(other.transform(), third);
  object.transform().localPosition({2, 0, 0});
  EXPECT_EQ(third.changes, 0) << "a watch aimed elsewhere leaves its first transform";
  other.transform().localPosition({2, 0, 0});
  EXPECT_EQ(third.changes, 1);

  TransformWatch outliving;
  {
    SceneObject& gone = SceneObject::Create("gone");
    outliving.Watch(gone.transform(), first);
    world().Destroy(gone);
    Step();
  }
  EXPECT_FALSE(outliving.watching());
}
}  // namespace
