#pragma once
// Position, rotation about the screen axis (degrees, counter-clockwise) and scale of a scene
// object, relative to its parent, with the parent/child tree that makes world positions. Each
// change of the local pose or of the parent also tells the transform's watches
// (platform/core/transform_watch.h).

#include <string_view>
#include <vector>

#include "platform/base/drawing_revision.h"
#include "platform/base/math.h"
#include "platform/core/transform_watch.h"

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  SceneObject& object() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void localPosition(Vec3 p) { SetPose(localPosition_, p); }
  float localRotation() const { return localRotation_; }
  void localRotation(float degrees) { SetPose(localRotation_, degrees); }
  Vec3 localScale() const { return localScale_; }
  void localScale(Vec3 s) { SetPose(localScale_, s); }

  // World-space position, rotation and scale (scale ignores rotation of parents).
  Vec3 position() const;
  void position(Vec3 world);
  float rotation() const;
  void rotation(float worldDegrees);
  Vec3 lossyScale() const;

  // Moves by a world-space offset.
  void Translate(Vec3 worldDelta) { position(position() + worldDelta); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  // Re-parents; by default the world position, rotation and scale stay where they were.
  void SetParent(Transform* parent, bool keepWorldPosition = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  // The first direct child with this name, or nullptr.
  Transform* Find(std::string_view childName) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class World;
  friend class TransformWatch;
  void TellWatches() const {
    for (TransformWatch* watch = watches_; watch; watch = watch->next_) {
      watch->listener_->OnTransformChanged();
    }
  }
  // A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty) with z carried as an offset.
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec3 ApplyInverse(Vec3 p) const;
    Affine Then(const Affine& inner) const;  // this ∘ inner
  };
  Affine LocalToWorld() const;
  // Gives a pose field its value. A transform with no children changes only its own object's
  // picture (a touch, drawing_touches.h); one with children moves theirs too.
  template <class T>
  void SetPose(T& field, T value) {
    if (drawing_revision::Changed(field, value)) PoseChanged();
  }
  void PoseChanged();
  Affine LocalMatrix() const;

  SceneObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  // The first of a list linked through the watches (watching changes no pose).
  mutable TransformWatch* watches_ = nullptr;
};
