/*
 * Holds a body's settings on the component and passes changes on to the Box2D body while there is
 * one. OnEnable has PhysicsWorld create that body and call ApplySettings; OnDisable and the
 * destructor have it removed, after KeepSettings has saved its velocities.
 */
#include "platform/physics/rigidbody.h"

#include <box2d/box2d.h>

#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"

namespace {
b2BodyType ToBox2D(Rigidbody::BodyType type) {
  switch (type) {
    case Rigidbody::BodyType::kDynamic:
      return b2_dynamicBody;
    case Rigidbody::BodyType::kKinematic:
      return b2_kinematicBody;
    case Rigidbody::BodyType::kStatic:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}
}  // namespace

Rigidbody::~Rigidbody() {
  if (PhysicsWorld* physics = PhysicsWorld::active()) physics->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::active()) physics->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* physics = PhysicsWorld::active()) physics->RemoveBody(*this);
}

void Rigidbody::bodyType(BodyType type) {
  type_ = type;
  if (body_) body_->SetType(ToBox2D(type));
}

Vec2 Rigidbody::velocity() const {
  if (!body_) return velocity_;
  const b2Vec2& v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody::velocity(Vec2 v) {
  // Not updated by steps: FollowTransform reads this stored value to decide whether a kinematic
  // body may glide.
  velocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * math::kRadToDeg : angularVelocity_;
}

void Rigidbody::angularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * math::kDegToRad);
}

void Rigidbody::gravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

Vec2 Rigidbody::position() const {
  if (!body_) return transform().position().xy();
  const b2Vec2& p = body_->GetPosition();
  return {p.x, p.y};
}

void Rigidbody::MovePosition(Vec2 worldPosition) {
  transform().position({worldPosition.x, worldPosition.y, transform().position().z});
  // Without this the body, and so position(), would stay at the old place until the next step or
  // query.
  if (body_) PhysicsWorld::active()->PushTransform(*this);
}

void Rigidbody::ApplySettings() {
  // The type goes first: AddBody creates the body with Box2D's default static type, and static
  // bodies ignore velocities.
  body_->SetType(ToBox2D(type_));
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearVelocity({velocity_.x, velocity_.y});
  body_->SetAngularVelocity(angularVelocity_ * math::kDegToRad);
}

void Rigidbody::KeepSettings() {
  // Needs the body still alive, since the getters otherwise return the stored values.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
}
