#pragma once
// A scene object: name, tag, active flag, transform and components. Objects are owned by the
// world; hold them across frames through Handle<SceneObject>.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/drawing_revision.h"
#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

class World;

class SceneObject {
 public:
  SceneObject(World& world, std::string name, uint64_t creationIndex);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& name() const { return name_; }
  void name(std::string value);
  const std::string& tag() const { return tag_; }
  void tag(std::string value);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  const Lifetime& lifetime() const { return lifetime_; }
  Handle<SceneObject> handle() { return Handle<SceneObject>(this); }
  uint64_t creationIndex() const { return creationIndex_; }
  // Destroy has been called and the object goes at the end of a frame.
  bool destroyPending() const { return destroyPending_; }

  // Keeps this object (moved to the root) when another scene is loaded.
  void KeepAcrossLoads();
  bool keptAcrossLoads() const { return kept_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  // The first component of type T (or derived from it) that is not being destroyed, or nullptr.
  // Lookups by type are remembered until the object's components change.
  template <class T>
  T* GetComponent() const;
  // Calls `visit` with each component of type T (or derived from it) not being destroyed, in
  // the order they were added.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Shorthands on the current world.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  static void Destroy(SceneObject& object, float delaySeconds = 0);
  static SceneObject* Find(std::string_view name);
  static SceneObject* FindWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  void OnParentChanged();
  void AttachComponent(std::unique_ptr<Component> component);
  // What a lookup of type T found, by dynamic_cast once and kept until ForgetFoundComponents:
  // the interface asks every widget for its components by type each drawn frame.
  struct FoundComponent {
    const void* type;  // &kTypeKey<T>
    void* first;       // the first T*, or nullptr
    bool several;      // more than one component is a T
  };
  template <class T>
  const FoundComponent& Found() const;
  // Called whenever a component is added, marked for destruction or removed.
  // What is drawn changes with the components, so the drawing revision moves too.
  void ForgetFoundComponents() const {
    found_.clear();
    drawing_revision::Bump();
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  template <class T>
  static constexpr char kTypeKey = 0;
  mutable std::vector<FoundComponent> found_;
  Lifetime lifetime_;
  uint64_t creationIndex_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool kept_ = false;
  bool destroyPending_ = false;
  bool dead_ = false;
  bool inBatch_ = false;
  double destroyAt_ = 0;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  // &T::Update names Component's own empty Update unless T or a base between overrides it.
  component->updates_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  AttachComponent(std::move(component));
  return ref;
}

template <class T>
const SceneObject::FoundComponent& SceneObject::Found() const {
  for (const FoundComponent& found : found_) {
    if (found.type == &kTypeKey<T>) return found;
  }
  FoundComponent found{&kTypeKey<T>, nullptr, false};
  for (const auto& c : components_) {
    auto* match = dynamic_cast<T*>(c.get());
    if (!match || c->destroyPending_) continue;
    if (found.first) {
      found.several = true;
      break;
    }
    found.first = match;
  }
  return found_.emplace_back(found);
}

template <class T>
T* SceneObject::GetComponent() const {
  return static_cast<T*>(Found<T>().first);
}

template <class T, class Visit>
void SceneObject::ForEachComponent(Visit&& visit) const {
  const FoundComponent found = Found<T>();
  if (!found.several) {
    if (found.first) visit(*static_cast<T*>(found.first));
    return;
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (auto* match = dynamic_cast<T*>(c); match && !c->destroyPending_) visit(*match);
  }
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                    bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyPending_) {
      out.push_back(match);
      if (firstOnly) return;
    }
  }
  for (const Transform* child : transform_.children()) {
    child->object().CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (T* match = t->object().GetComponent<T>()) return match;
  }
  return nullptr;
}
