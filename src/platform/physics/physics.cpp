/*
 * Forwards each static call to the active PhysicsWorld; without one, a query finds nothing,
 * gravity reads as (0, -9.81) and setting it is dropped.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

std::vector<Collider*> Physics::OverlapPoint(Vec2 world) {
  PhysicsWorld* physics = PhysicsWorld::active();
  return physics ? physics->OverlapPoint(world) : std::vector<Collider*>{};
}

Vec2 Physics::gravity() {
  const PhysicsWorld* physics = PhysicsWorld::active();
  return physics ? physics->gravity() : Vec2{0, -9.81f};
}

void Physics::gravity(Vec2 g) {
  if (PhysicsWorld* physics = PhysicsWorld::active()) physics->gravity(g);
}
