#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace {
PhysicsWorld* g_active = nullptr;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kQueryMargin = 1e-4f;
// A kinematic body glides to its moved transform during a step only for moves this small; a
// larger one is a jump (Box2D also caps what a body may move in one step).
constexpr float kMaxGlideDistance = 0.5f;
constexpr float kMaxGlideDegrees = 30;

Collider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

b2Vec2 ToBox2D(Vec2 v) {
  return {v.x, v.y};
}
Vec2 FromBox2D(const b2Vec2& v) {
  return {v.x, v.y};
}

// Queues the begin of every contact that involves a trigger. The world is locked while this runs,
// so nothing else may happen here.
class TriggerListener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (!a->IsSensor() && !b->IsSensor()) return;
    queued.push_back({ColliderOf(a), ColliderOf(b)});
  }

  std::vector<TriggerContact> queued;
};

class PointQuery : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, std::vector<Collider*>& found) : point_(point), found_(found) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->TestPoint(point_)) found_.push_back(ColliderOf(fixture));
    return true;
  }

 private:
  b2Vec2 point_;
  std::vector<Collider*>& found_;
};
}  // namespace

struct PhysicsWorld::Box2D {
  Box2D() {
    world.SetContactListener(&listener);
    listener.queued.reserve(64);
  }
  b2World world{b2Vec2(0, -9.81f)};
  TriggerListener listener;
};

PhysicsWorld::PhysicsWorld() : box2d_(std::make_unique<Box2D>()) {
  g_active = this;
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive this world keep their settings but lose their Box2D objects.
  for (Rigidbody* rigidbody : bodies_) rigidbody->body_ = nullptr;
  for (Collider* collider : colliders_) {
    collider->fixture_ = nullptr;
    collider->ownBody_ = nullptr;
    collider->attachedRigidbody_ = nullptr;
    collider->registryIndex_ = -1;
    collider->syncRequested_ = false;
  }
  if (g_active == this) g_active = nullptr;
}

PhysicsWorld* PhysicsWorld::active() {
  return g_active;
}

Vec2 PhysicsWorld::gravity() const {
  return FromBox2D(box2d_->world.GetGravity());
}
void PhysicsWorld::gravity(Vec2 g) {
  box2d_->world.SetGravity(ToBox2D(g));
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
  if (rigidbody.body_) return;
  const Transform& transform = rigidbody.transform();
  b2BodyDef definition;
  definition.position = ToBox2D(transform.position().xy());
  definition.angle = transform.rotation() * math::kDegToRad;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&rigidbody);
  rigidbody.body_ = box2d_->world.CreateBody(&definition);
  rigidbody.ApplySettings();
  rigidbody.transformScale_ = transform.lossyScale();
  Teleport(rigidbody, transform.position().xy(), transform.rotation());
  bodies_.push_back(&rigidbody);
  // Colliders below it that belonged to a body further up (or had one of their own) move over.
  for (Collider* collider : rigidbody.object().GetComponentsInChildren<Collider>()) {
    if (collider->registryIndex_ >= 0) Reattach(*collider);
  }
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
  if (!rigidbody.body_) return;
  rigidbody.KeepSettings();
  DetachAllOf(rigidbody);
  box2d_->world.DestroyBody(rigidbody.body_);
  rigidbody.body_ = nullptr;
  std::erase(bodies_, &rigidbody);
}

void PhysicsWorld::PushTransform(Rigidbody& rigidbody) {
  const Transform& transform = rigidbody.transform();
  const Vec2 position = transform.position().xy();
  const float rotation = transform.rotation();
  if (position != rigidbody.transformPosition_ || rotation != rigidbody.transformRotation_) {
    Teleport(rigidbody, position, rotation);
  }
  const Vec3 scale = transform.lossyScale();
  if (scale == rigidbody.transformScale_) return;
  rigidbody.transformScale_ = scale;
  for (b2Fixture* f = rigidbody.body_->GetFixtureList(); f; f = f->GetNext()) {
    ColliderOf(f)->MarkShapeChanged();
  }
}

void PhysicsWorld::Teleport(Rigidbody& rigidbody, Vec2 position, float rotation) {
  b2Body& body = *rigidbody.body_;
  body.SetTransform(ToBox2D(position), rotation * math::kDegToRad);
  if (body.GetType() == b2_dynamicBody) body.SetAwake(true);
  rigidbody.transformPosition_ = position;
  rigidbody.transformRotation_ = rotation;
  rigidbody.bodyPosition_ = rigidbody.previousPosition_ = FromBox2D(body.GetPosition());
  rigidbody.bodyAngle_ = rigidbody.previousAngle_ = body.GetAngle();
}

void PhysicsWorld::WritePose(Rigidbody& rigidbody, Vec2 position, float rotation) {
  Transform& transform = rigidbody.transform();
  transform.position({position.x, position.y, transform.position().z});
  transform.rotation(rotation);
  // Read back what the transform now holds, so float round trips through parents never look
  // like a move by game code.
  rigidbody.transformPosition_ = transform.position().xy();
  rigidbody.transformRotation_ = transform.rotation();
}

void PhysicsWorld::DetachAllOf(Rigidbody& rigidbody) {
  for (b2Fixture* f = rigidbody.body_->GetFixtureList(); f;) {
    b2Fixture* next = f->GetNext();
    Reattach(*ColliderOf(f));
    f = next;
  }
}

// ---------------------------------------------------------------------------------------------
// Colliders

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.registryIndex_ >= 0) return;
  collider.registryIndex_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&collider);
  RequestSync(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (collider.registryIndex_ < 0) return;
  Detach(collider);
  if (collider.syncRequested_) {
    std::erase(toSync_, &collider);
    collider.syncRequested_ = false;
  }
  const auto index = static_cast<size_t>(collider.registryIndex_);
  colliders_[index] = colliders_.back();
  colliders_[index]->registryIndex_ = static_cast<int>(index);
  colliders_.pop_back();
  collider.registryIndex_ = -1;
}

void PhysicsWorld::RequestSync(Collider& collider) {
  if (collider.syncRequested_) return;
  collider.syncRequested_ = true;
  toSync_.push_back(&collider);
}

void PhysicsWorld::Reattach(Collider& collider) {
  Detach(collider);
  RequestSync(collider);
}

namespace {
// The collider's shape in the frame of the body whose transform is `bodyTransform`.
Collider::Placement PlacementOn(const Collider& collider, const Transform& bodyTransform) {
  const Transform& own = collider.transform();
  const Vec2 center = own.TransformPoint(collider.offset()).xy();
  const float bodyRotation = bodyTransform.rotation();
  const Vec3 scale = own.lossyScale();
  return {math::Rotate(center - bodyTransform.position().xy(), -bodyRotation),
          own.rotation() - bodyRotation,
          {scale.x, scale.y}};
}
}  // namespace

void PhysicsWorld::Attach(Collider& collider) {
  Rigidbody* rigidbody = collider.attachedRigidbody();
  // A body still waking up with its batch of new objects gets its shapes at the next update.
  if (rigidbody && !rigidbody->body_) return;
  b2Body* body = rigidbody ? rigidbody->body_ : nullptr;
  const Transform& own = collider.transform();
  if (!body) {
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position = ToBox2D(own.position().xy());
    definition.angle = own.rotation() * math::kDegToRad;
    body = collider.ownBody_ = box2d_->world.CreateBody(&definition);
  }
  const Transform& bodyTransform = rigidbody ? rigidbody->transform() : own;
  collider.attachedRigidbody_ = rigidbody;
  collider.fixture_ = collider.CreateFixture(*body, PlacementOn(collider, bodyTransform));
  collider.chain_.Record(own, rigidbody ? &bodyTransform : nullptr, &collider);
  collider.shapeChanged_ = false;
}

void PhysicsWorld::Detach(Collider& collider) {
  if (collider.fixture_) collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
  if (collider.ownBody_) box2d_->world.DestroyBody(collider.ownBody_);
  collider.fixture_ = nullptr;
  collider.ownBody_ = nullptr;
  collider.attachedRigidbody_ = nullptr;
  collider.chain_.Clear();
}

void PhysicsWorld::Place(Collider& collider) {
  Rigidbody* rigidbody = collider.attachedRigidbody_;
  const Transform& own = collider.transform();
  const Transform& bodyTransform = rigidbody ? rigidbody->transform() : own;
  collider.ReshapeFixture(*collider.fixture_, PlacementOn(collider, bodyTransform));
  collider.chain_.Record(own, rigidbody ? &bodyTransform : nullptr, &collider);
  collider.shapeChanged_ = false;
  if (rigidbody) {
    rigidbody->fixturesReshaped_ = true;
  } else {
    // Its own static body follows the transform; setting it also refreshes the shape's bounds.
    collider.ownBody_->SetTransform(ToBox2D(own.position().xy()), own.rotation() * math::kDegToRad);
  }
}

void PhysicsWorld::SyncCollider(Collider& collider) {
  if (!collider.fixture_) return Attach(collider);
  const TransformChain::Change change = collider.chain_.Check();
  if (change == TransformChain::Change::kLinks) {
    Detach(collider);
    return Attach(collider);
  }
  if (change == TransformChain::Change::kPose || collider.shapeChanged_) Place(collider);
}

void PhysicsWorld::RefreshReshapedBodies() {
  for (Rigidbody* rigidbody : bodies_) {
    if (!rigidbody->fixturesReshaped_) continue;
    rigidbody->fixturesReshaped_ = false;
    b2Body& body = *rigidbody->body_;
    // Setting the same transform recomputes the bounds of every fixture of the body.
    body.SetTransform(body.GetPosition(), body.GetAngle());
    if (body.GetType() == b2_dynamicBody) body.ResetMassData();
  }
}

// ---------------------------------------------------------------------------------------------
// Stepping

void PhysicsWorld::Sync() {
  for (Rigidbody* rigidbody : bodies_) PushTransform(*rigidbody);
  SyncShapes();
}

void PhysicsWorld::SyncShapes() {
  if (!toSync_.empty()) {
    // In the order of the registry, as a walk over every collider meets them: fixtures are made
    // in that order, and so contacts begin in that order.
    std::sort(toSync_.begin(), toSync_.end(), [](const Collider* a, const Collider* b) {
      return a->registryIndex_ < b->registryIndex_;
    });
    syncing_.swap(toSync_);
    for (Collider* collider : syncing_) {
      collider->syncRequested_ = false;
      SyncCollider(*collider);
      // A collider whose body is still waking up with its batch gets its fixture next time.
      if (!collider->fixture_) RequestSync(*collider);
    }
    syncing_.clear();
  }
  RefreshReshapedBodies();
}

void PhysicsWorld::Step(float seconds) {
  for (Rigidbody* rigidbody : bodies_) FollowTransform(*rigidbody, seconds);
  SyncShapes();
  for (Rigidbody* rigidbody : bodies_) {
    if (!rigidbody->interpolate_) continue;
    rigidbody->previousPosition_ = FromBox2D(rigidbody->body_->GetPosition());
    rigidbody->previousAngle_ = rigidbody->body_->GetAngle();
  }
  box2d_->world.Step(seconds, kVelocityIterations, kPositionIterations);
  for (Rigidbody* rigidbody : bodies_) {
    if (rigidbody->driven_) EndDrive(*rigidbody);
  }
}

// A kinematic body that game code moves through its transform (and that has no velocity of its
// own) gets the velocity that carries it there in this step. Box2D then updates its fixtures'
// bounds once, predicting the motion, instead of re-inserting them on every jump.
void PhysicsWorld::FollowTransform(Rigidbody& rigidbody, float stepSeconds) {
  const bool glides = rigidbody.type_ == Rigidbody::BodyType::kKinematic &&
                      rigidbody.velocity_ == Vec2{} && rigidbody.angularVelocity_ == 0;
  const Transform& transform = rigidbody.transform();
  const Vec2 position = transform.position().xy();
  const float rotation = transform.rotation();
  const Vec2 move = position - rigidbody.transformPosition_;
  const float turn = rotation - rigidbody.transformRotation_;
  if (!glides || move.Length() > kMaxGlideDistance || std::abs(turn) > kMaxGlideDegrees) {
    return PushTransform(rigidbody);
  }
  if (move != Vec2{} || turn != 0) {
    b2Body& body = *rigidbody.body_;
    body.SetLinearVelocity(ToBox2D((position - FromBox2D(body.GetPosition())) / stepSeconds));
    body.SetAngularVelocity((rotation * math::kDegToRad - body.GetAngle()) / stepSeconds);
    body.SetAwake(true);
    rigidbody.transformPosition_ = position;
    rigidbody.transformRotation_ = rotation;
    rigidbody.driven_ = true;
  }
  PushTransform(rigidbody);  // only the scale is left to check
}

// The transform stays the truth for a driven body: its pose after the step is not written back.
void PhysicsWorld::EndDrive(Rigidbody& rigidbody) {
  b2Body& body = *rigidbody.body_;
  body.SetLinearVelocity(b2Vec2_zero);
  body.SetAngularVelocity(0);
  rigidbody.bodyPosition_ = FromBox2D(body.GetPosition());
  rigidbody.bodyAngle_ = body.GetAngle();
  rigidbody.driven_ = false;
}

void PhysicsWorld::WriteBackPoses() {
  for (Rigidbody* rigidbody : bodies_) {
    const b2Body& body = *rigidbody->body_;
    const Vec2 position = FromBox2D(body.GetPosition());
    const float angle = body.GetAngle();
    if (position == rigidbody->bodyPosition_ && angle == rigidbody->bodyAngle_) continue;
    rigidbody->bodyPosition_ = position;
    rigidbody->bodyAngle_ = angle;
    WritePose(*rigidbody, position, angle * math::kRadToDeg);
  }
}

void PhysicsWorld::WriteInterpolatedPoses(float alpha) {
  for (Rigidbody* rigidbody : bodies_) {
    if (!rigidbody->interpolate_ || rigidbody->type_ != Rigidbody::BodyType::kDynamic) continue;
    PushTransform(*rigidbody);  // game code may have placed it since the last step
    const Vec2 from = rigidbody->previousPosition_;
    const Vec2 position = from + (rigidbody->bodyPosition_ - from) * alpha;
    const float angle = math::Lerp(rigidbody->previousAngle_, rigidbody->bodyAngle_, alpha);
    WritePose(*rigidbody, position, angle * math::kRadToDeg);
  }
}

void PhysicsWorld::TakeTriggerContacts(std::vector<TriggerContact>& out) {
  out.clear();
  out.swap(box2d_->listener.queued);
}

// ---------------------------------------------------------------------------------------------
// Queries

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 world) {
  Sync();
  std::vector<Collider*> found;
  PointQuery query(ToBox2D(world), found);
  b2AABB box;
  box.lowerBound = ToBox2D(world - Vec2{kQueryMargin, kQueryMargin});
  box.upperBound = ToBox2D(world + Vec2{kQueryMargin, kQueryMargin});
  box2d_->world.QueryAABB(&query, box);
  return found;
}
