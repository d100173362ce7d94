#pragma once
// The scene's bodies and colliders mirrored in a Box2D world. Components register while they are
// active and enabled; before every step (and every query) the mirror catches up with what
// changed in the scene: bodies whose transform moved, colliders that need a fixture or whose
// place on their body changed. Colliders ask to be synced (watching the transforms between them
// and their body), so a step costs what moved, not every collider. Trigger contacts that begin
// during a step are queued for the caller to deliver after it, when the world may be changed again.

#include <memory>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/math.h"

class Collider;
class Rigidbody;

struct TriggerContact {
  Handle<Collider> a;
  Handle<Collider> b;
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // The physics world of the running engine, or nullptr.
  static PhysicsWorld* active();

  Vec2 gravity() const;
  void gravity(Vec2 g);

  void AddBody(Rigidbody& rigidbody);
  // Moves the body to its transform at once if the transform moved.
  void PushTransform(Rigidbody& rigidbody);
  void RemoveBody(Rigidbody& rigidbody);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  // The collider is synced before the next step or query: new, reshaped, detached from its body,
  // or a transform between it and its body changed.
  void RequestSync(Collider& collider);

  // Brings Box2D up to date with the scene at once (bodies jump to their transforms).
  void Sync();
  // One fixed step: brings Box2D up to date with the scene (kinematic bodies whose transform
  // moved a little glide there during the step, which keeps broadphase updates cheap), then
  // steps. Trigger contacts that begin in it are queued.
  void Step(float seconds);
  // Writes the pose of every moving body into its transform.
  void WriteBackPoses();
  // Shows interpolating bodies at `alpha` (0..1) of the way from their previous step's pose.
  void WriteInterpolatedPoses(float alpha);
  // Moves the queued trigger contacts into `out` (emptied first).
  void TakeTriggerContacts(std::vector<TriggerContact>& out);

  std::vector<Collider*> OverlapPoint(Vec2 world);

 private:
  struct Box2D;
  void SyncCollider(Collider& collider);
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void Place(Collider& collider);
  void RefreshReshapedBodies();
  void Teleport(Rigidbody& rigidbody, Vec2 position, float rotation);
  void FollowTransform(Rigidbody& rigidbody, float stepSeconds);
  void SyncShapes();
  void EndDrive(Rigidbody& rigidbody);
  void WritePose(Rigidbody& rigidbody, Vec2 position, float rotation);
  void DetachAllOf(Rigidbody& rigidbody);
  // Detaches a collider that stays in physics: it is attached anew at the next sync.
  void Reattach(Collider& collider);

  std::unique_ptr<Box2D> box2d_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Collider*> toSync_;   // registered colliders that asked to be synced
  std::vector<Collider*> syncing_;  // SyncShapes' working list (kept for its capacity)
};
