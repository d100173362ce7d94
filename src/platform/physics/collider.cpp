/*
 * Connects collider components to Box2D fixtures. Enabling and disabling join and leave the active
 * PhysicsWorld, which places the shape through CreateFixture or ReshapeFixture. Changes to
 * geometry or transforms only request a sync, while trigger and group changes go straight to an
 * existing fixture.
 */
#include "platform/physics/collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace {
// Box2D cannot handle shapes of no extent.
constexpr float kMinExtent = 1e-3f;
constexpr float kDensity = 1;
constexpr float kFriction = 0.4f;

// Box2D keeps fixtures of one negative group index apart.
int16 GroupIndexOf(int group) {
  // Group 3 becomes -3, and 0 stays 0, which Box2D treats as no group. Values must fit in int16.
  return static_cast<int16>(-group);
}

b2Fixture* AddFixture(b2Body& body, const b2Shape& shape, Collider& owner) {
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.density = kDensity;
  definition.friction = kFriction;
  definition.isSensor = owner.isTrigger();
  definition.filter.groupIndex = GroupIndexOf(owner.collisionGroup());
  // The fixture points back to its collider, so it must not outlive it; the destructor leaves the
  // world for that reason.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
  // Box2D clones the shape, so callers may pass one from the stack.
  return body.CreateFixture(&definition);
}

void ShapeCircle(b2CircleShape& shape, float radius, Vec2 center, Vec2 scale) {
  shape.m_p.Set(center.x, center.y);
  // A circle cannot stretch, so the larger axis scale wins: radius 0.5 at scale (2, -3) gives 1.5.
  shape.m_radius = std::max(radius * std::max(std::abs(scale.x), std::abs(scale.y)), kMinExtent);
}

void ShapeBox(b2PolygonShape& shape, Vec2 size, Vec2 center, float angle, Vec2 scale) {
  // SetAsBox takes half extents: a width of 2 at scale -3 gives 3.
  shape.SetAsBox(std::max(size.x * std::abs(scale.x) / 2, kMinExtent),
                 std::max(size.y * std::abs(scale.y) / 2, kMinExtent), b2Vec2(center.x, center.y),
                 angle * math::kDegToRad);
}
}  // namespace

Collider::~Collider() {
  if (PhysicsWorld* physics = PhysicsWorld::active()) physics->RemoveCollider(*this);
}

void Collider::MarkShapeChanged() {
  // Marks a change of the shape itself, which a sync after a mere transform change would not show.
  shapeChanged_ = true;
  RequestSync();
}

void Collider::OnTransformChanged() {
  RequestSync();
}

void Collider::RequestSync() {
  if (registryIndex_ < 0) return;  // not in physics now: joining it syncs it
  if (PhysicsWorld* physics = PhysicsWorld::active()) physics->RequestSync(*this);
}

void Collider::offset(Vec2 value) {
  if (value == offset_) return;
  offset_ = value;
  MarkShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!isActiveAndEnabled()) return nullptr;
  // Starts at the collider's own object and passes over disabled bodies to look further up.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    Rigidbody* rigidbody = t->object().GetComponent<Rigidbody>();
    if (rigidbody && rigidbody->isActiveAndEnabled()) return rigidbody;
  }
  return nullptr;
}

void Collider::isTrigger(bool value) {
  isTrigger_ = value;
  if (fixture_) fixture_->SetSensor(value);
}

void Collider::collisionGroup(int value) {
  collisionGroup_ = value;
  if (!fixture_) return;
  // Edits a copy of the current filter so its category and mask bits survive; SetFilterData then
  // has Box2D re-evaluate existing contacts.
  b2Filter filter = fixture_->GetFilterData();
  filter.groupIndex = GroupIndexOf(value);
  fixture_->SetFilterData(filter);
}

void Collider::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::active()) physics->AddCollider(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* physics = PhysicsWorld::active()) physics->RemoveCollider(*this);
}

void CircleCollider::radius(float value) {
  if (value == radius_) return;
  radius_ = value;
  MarkShapeChanged();
}

b2Fixture* CircleCollider::CreateFixture(b2Body& body, const Placement& placement) {
  b2CircleShape shape;
  ShapeCircle(shape, radius_, placement.center, placement.scale);
  return AddFixture(body, shape, *this);
}

void CircleCollider::ReshapeFixture(b2Fixture& fixture, const Placement& placement) {
  // The cast holds because CreateFixture gave this fixture a circle. Reshaping in place keeps the
  // fixture and its settings.
  ShapeCircle(*static_cast<b2CircleShape*>(fixture.GetShape()), radius_, placement.center,
              placement.scale);
}

void BoxCollider::size(Vec2 value) {
  if (value == size_) return;
  size_ = value;
  MarkShapeChanged();
}

b2Fixture* BoxCollider::CreateFixture(b2Body& body, const Placement& placement) {
  b2PolygonShape shape;
  ShapeBox(shape, size_, placement.center, placement.angle, placement.scale);
  return AddFixture(body, shape, *this);
}

void BoxCollider::ReshapeFixture(b2Fixture& fixture, const Placement& placement) {
  // As with circles, the fixture's own polygon is rewritten, relying on CreateFixture having made
  // a box.
  ShapeBox(*static_cast<b2PolygonShape*>(fixture.GetShape()), size_, placement.center,
           placement.angle, placement.scale);
}
