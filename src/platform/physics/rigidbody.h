#pragma once
// A 2D physics body on a scene object. Colliders on the object and on its descendants (down to
// the next body) are its shapes. Dynamic bodies move under gravity and velocity and write their
// pose into the transform after every physics step; kinematic and static bodies follow their
// transform (moving the transform moves every shape on the body).

#include "platform/base/math.h"
#include "platform/core/component.h"

class b2Body;

class Rigidbody : public Component {
 public:
  enum class BodyType { kDynamic, kKinematic, kStatic };

  ~Rigidbody() override;

  BodyType bodyType() const { return type_; }
  void bodyType(BodyType type);
  // World units per second.
  Vec2 velocity() const;
  void velocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void angularVelocity(float degreesPerSecond);
  float gravityScale() const { return gravityScale_; }
  void gravityScale(float scale);
  // When on, the transform of a dynamic body shows the pose interpolated between its last two
  // physics steps, so motion looks smooth at any frame rate (lagging the physics by under a step).
  bool interpolate() const { return interpolate_; }
  void interpolate(bool on) { interpolate_ = on; }

  // The body's position in the physics world (the transform may show an interpolated one).
  Vec2 position() const;
  // Puts the body and its transform at a world position at once.
  void MovePosition(Vec2 worldPosition);

  // Joining and leaving the physics world.
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;
  // Gives a new body the type, velocities and gravity scale set on this component.
  void ApplySettings();
  // Keeps the body's velocities on the component while it has no body (inactive).
  void KeepSettings();

  b2Body* body_ = nullptr;
  BodyType type_ = BodyType::kDynamic;
  Vec2 velocity_;
  float angularVelocity_ = 0;
  float gravityScale_ = 1;
  bool interpolate_ = false;

  // Bookkeeping of the physics world: the transform pose it last wrote or pushed (rotation in
  // degrees), the body pose that matches it and the body pose before the latest step (angles in
  // radians, as Box2D keeps them), and whether reshaped fixtures wait for their bounds update.
  Vec2 transformPosition_;
  float transformRotation_ = 0;
  Vec3 transformScale_{1, 1, 1};
  Vec2 bodyPosition_;
  float bodyAngle_ = 0;
  Vec2 previousPosition_;
  float previousAngle_ = 0;
  bool fixturesReshaped_ = false;
  bool driven_ = false;  // kinematic, following its transform by velocity during this step
};
