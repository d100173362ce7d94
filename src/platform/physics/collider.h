#pragma once
// Collision shapes. A collider belongs to the body on its own object or, failing that, on the
// nearest ancestor (placed relative to that body); with no body above it, it gets a static body
// of its own that follows its transform. A trigger collider reports contacts to the components of
// both objects (OnTriggerEnter) instead of colliding. Disabled colliders and colliders on inactive
// objects take no part.

#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/core/transform_chain.h"

class b2Body;
class b2Fixture;
class Rigidbody;

class Collider : public Component, private TransformListener {
 public:
  ~Collider() override;

  // Centre of the shape in the object's own frame.
  Vec2 offset() const { return offset_; }
  void offset(Vec2 value);
  bool isTrigger() const { return isTrigger_; }
  void isTrigger(bool value);
  // Solid colliders of one nonzero group pass through each other (e.g. a shower of falling
  // balls), while still colliding with every other solid collider; trigger contacts are kept.
  int collisionGroup() const { return collisionGroup_; }
  void collisionGroup(int value);

  // The body this collider is part of: the active, enabled Rigidbody on its object or nearest
  // ancestor. nullptr when it has a static body of its own or takes no part in physics.
  Rigidbody* attachedRigidbody() const;

  // Joining and leaving the physics world.
  void OnEnable() final;
  void OnDisable() final;

  // Where the shape sits on its body: centre and angle (degrees) in body space, and the scale
  // of the collider's transform.
  struct Placement {
    Vec2 center;
    float angle = 0;
    Vec2 scale{1, 1};
  };

 protected:
  // Shape geometry changed: the physics world refreshes it before its next use.
  void MarkShapeChanged();

 private:
  friend class PhysicsWorld;

  // A transform between this collider and its body moved or was re-parented.
  void OnTransformChanged() override;
  // Asks the physics world this collider is registered with to sync it before its next use.
  void RequestSync();

  virtual b2Fixture* CreateFixture(b2Body& body, const Placement& placement) = 0;
  virtual void ReshapeFixture(b2Fixture& fixture, const Placement& placement) = 0;

  Vec2 offset_;
  bool isTrigger_ = false;
  int collisionGroup_ = 0;
  bool shapeChanged_ = true;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider with no Rigidbody above it
  Rigidbody* attachedRigidbody_ = nullptr;
  int registryIndex_ = -1;
  bool syncRequested_ = false;  // waits in the physics world's list of colliders to sync
  TransformChain chain_;        // from this transform up to its body's, as last placed (watched)
};

class CircleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void radius(float value);

 private:
  b2Fixture* CreateFixture(b2Body& body, const Placement& placement) override;
  void ReshapeFixture(b2Fixture& fixture, const Placement& placement) override;

  float radius_ = 0.5f;
};

class BoxCollider : public Collider {
 public:
  Vec2 size() const { return size_; }
  void size(Vec2 value);

 private:
  b2Fixture* CreateFixture(b2Body& body, const Placement& placement) override;
  void ReshapeFixture(b2Fixture& fixture, const Placement& placement) override;

  Vec2 size_{1, 1};
};
