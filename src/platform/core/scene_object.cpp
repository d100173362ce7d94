/*
 * Changes a scene object's own state and passes on to the world what concerns its indexes,
 * activation and object lifetimes. The static functions act on the current world, except Destroy,
 * which uses the object's own.
 */
#include "platform/core/scene_object.h"

#include "platform/core/world.h"

SceneObject::SceneObject(World& world, std::string name, uint64_t creationIndex)
    : world_(world), name_(std::move(name)), transform_(*this), creationIndex_(creationIndex) {}

SceneObject::~SceneObject() {
  // Ends the lifetime while the members, components included, still exist, since they are
  // destroyed only after this body.
  lifetime_.End();
}

void SceneObject::name(std::string value) {
  if (value == name_) return;
  // The world is told first, while name_ still holds the old value.
  world_.Reindex(*this, World::IndexKind::kName, value);
  name_ = std::move(value);
  // The main camera is found by its object's name or tag.
  drawing_revision::Bump();
}

void SceneObject::tag(std::string value) {
  if (value == tag_) return;
  world_.Reindex(*this, World::IndexKind::kTag, value);
  tag_ = std::move(value);
  drawing_revision::Bump();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.RefreshActivation(*this);
}

void SceneObject::OnParentChanged() {
  world_.RefreshActivation(*this);
}

void SceneObject::KeepAcrossLoads() {
  transform_.SetParent(nullptr);
  kept_ = true;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  // The owner and creation index are in place before the world hears of the component.
  component->object_ = this;
  component->creationIndex_ = world_.NextCreationIndex();
  Component& ref = *component;
  components_.push_back(std::move(component));
  // A remembered lookup, even one that found nothing, could miss the new component, so the cache
  // is emptied before the world is told.
  ForgetFoundComponents();
  world_.OnComponentAdded(ref);
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  return World::current().CreateObject(std::move(name), parent);
}

void SceneObject::Destroy(SceneObject& object, float delaySeconds) {
  object.world().Destroy(object, delaySeconds);
}

SceneObject* SceneObject::Find(std::string_view name) {
  return World::current().Find(name);
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  return World::current().FindWithTag(tag);
}
