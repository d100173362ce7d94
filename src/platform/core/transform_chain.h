#pragma once
// Remembers the local poses of the transforms from one transform up to an ancestor, so that a
// later check can tell cheaply whether anything on that path moved or was re-parented. Given a
// listener, it also watches every transform on the path, so the listener hears of a change at
// once (and a path nobody touched needs no check at all).

#include <vector>

#include "platform/base/math.h"
#include "platform/core/transform_watch.h"

class Transform;

class TransformChain {
 public:
  enum class Change { kNone, kPose, kLinks };

  // Records the path from `from` up to (not including) `upTo`; nullptr records up to the root.
  // `listener`, if given, hears of every later change of a transform on the path.
  void Record(const Transform& from, const Transform* upTo, TransformListener* listener = nullptr);
  // kLinks if a parent on the path changed, kPose if only a local pose did.
  Change Check() const;
  void Clear();

 private:
  struct Link {
    const Transform* transform;
    Vec3 localPosition;
    float localRotation;
    Vec3 localScale;
    TransformWatch watch;
  };
  std::vector<Link> links_;
  const Transform* top_ = nullptr;
};
