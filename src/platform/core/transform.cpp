/*
 * Works out world poses on demand by walking the parent links; no world value is stored, so a
 * parent's change shows in its descendants at the next read. The world setters convert their value
 * through the parent and store it as a local pose. Local setters report a change through
 * PoseChanged, while SetParent bumps the drawing revision itself and relinks both sides of the
 * tree.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/base/drawing_revision.h"
#include "platform/core/drawing_touches.h"
#include "platform/core/scene_object.h"

Vec3 Transform::Affine::ApplyInverse(Vec3 p) const {
  const float det = a * d - b * c;
  // A zero x or y scale flattens the map and leaves nothing to divide by, so only the offset is
  // undone.
  if (std::abs(det) < 1e-12f) return {p.x - tx, p.y - ty, p.z - tz};
  const float x = p.x - tx;
  const float y = p.y - ty;
  return {(d * x - c * y) / det, (-b * x + a * y) / det, p.z - tz};
}

// The inner map is applied first: scale 2 with tx 10 around an inner tx of 3 gives 2 * 3 + 10 =
// 16.
Transform::Affine Transform::Affine::Then(const Affine& in) const {
  Affine r;
  r.a = a * in.a + c * in.b;
  r.b = b * in.a + d * in.b;
  r.c = a * in.c + c * in.d;
  r.d = b * in.c + d * in.d;
  r.tx = a * in.tx + c * in.ty + tx;
  r.ty = b * in.tx + d * in.ty + ty;
  r.tz = in.tz + tz;
  return r;
}

Transform::Affine Transform::LocalMatrix() const {
  // Most transforms are not turned, and every drawn sprite asks for its ancestors' matrices:
  // cos 0 and sin 0 are exactly 1 and 0, so skipping them changes no bit.
  const float rad = localRotation_ * math::kDegToRad;
  const float cs = localRotation_ == 0 ? 1.0f : std::cos(rad);
  const float sn = localRotation_ == 0 ? 0.0f : std::sin(rad);
  Affine m;
  m.a = cs * localScale_.x;
  m.b = sn * localScale_.x;
  m.c = -sn * localScale_.y;
  m.d = cs * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.tz = localPosition_.z;
  return m;
}

void Transform::PoseChanged() {
  if (children_.empty()) {
    drawing_touches::Touch(owner_);
  } else {
    drawing_revision::Bump();
  }
}

Transform::Affine Transform::LocalToWorld() const {
  Affine m = LocalMatrix();
  for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix().Then(m);
  return m;
}

Vec3 Transform::position() const {
  // An object's own rotation and scale do not move its origin, so only the parent's matrix
  // matters.
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vec3 world) {
  localPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
  float r = localRotation_;
  // The sum is not wrapped: 270 under a parent at 180 reads 450.
  for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotation_;
  return r;
}

void Transform::rotation(float worldDegrees) {
  localRotation(worldDegrees - (parent_ ? parent_->rotation() : 0.0f));
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) {
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  }
  return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return LocalToWorld().Apply(local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return LocalToWorld().ApplyInverse(world);
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
  // A transform placed under itself or a descendant would close a loop, and every walk up the
  // parents would then never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read before relinking, because these getters walk through parent_.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  drawing_revision::Bump();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPosition) {
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // World scale 2 under a parent scale of 4 becomes local 0.5. An axis on which the parent's
    // scale is 0 keeps the world value as its local one, which avoids dividing by zero.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                   ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                   ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    rotation(worldRot);
    position(worldPos);
  }
  owner_.OnParentChanged();
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* child : children_) {
    if (child->object().name() == childName) return child;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* p = parent_; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}
