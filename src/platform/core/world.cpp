/*
 * Owns the scene objects and takes their components through waking, starting, updating and
 * destruction. A component wakes once its object is active and out of any batch, waits in toStart_
 * for its Start, and then joins the sorted updaters_ list. Destroy only marks and queues;
 * ProcessDestroys later runs the closing hooks, and Purge frees memory after them. A requested
 * scene waits by name until EndFrame, which clears out the old scene and builds the new one as a
 * single batch.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/base/drawing_revision.h"
#include "platform/base/log.h"
#include "platform/core/scene_registry.h"
#include "platform/core/time.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
World* g_current = nullptr;

void EraseFrom(std::vector<SceneObject*>& list, SceneObject* object) {
  std::erase(list, object);
}

// An unloaded scene frees thousands of small blocks (objects, small pictures and their copies)
// scattered through the C library's heaps, which keeps their pages otherwise: they go back to the
// system, so the next scene's pictures do not come on top of them.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}
}  // namespace

World::World() {
  g_current = this;
}

World::~World() {
  // Tear down through the normal path, so every OnDisable and OnDestroy runs and components
  // leave the registries they joined.
  for (auto& object : objects_) {
    // Roots are enough, as DestroyNow takes their children along. Kept objects go too, unlike in
    // UnloadScene.
    if (!object->transform_.parent()) Destroy(*object);
  }
  ProcessDestroys();
  // Cleared only after the teardown, so hooks can still reach the world through current(). A world
  // created later has replaced the pointer, and it is then left alone.
  if (g_current == this) g_current = nullptr;
}

World& World::current() {
  // Needs a living world; exists() tells whether there is one.
  return *g_current;
}
bool World::exists() {
  return g_current != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Creation and indices

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name), NextCreationIndex());
  SceneObject& ref = *object;
  objects_.push_back(std::move(object));
  drawing_revision::Bump();
  // The new object has the highest creation index, so appending keeps both lists in creation
  // order.
  byName_[ref.name_].push_back(&ref);
  byTag_[ref.tag_].push_back(&ref);
  if (!batches_.empty()) {
    // Marked before any component is added, so OnComponentAdded leaves waking to the end of the
    // batch.
    ref.inBatch_ = true;
    batches_.back().push_back(&ref);
  }
  if (parent) ref.transform_.SetParent(&parent->transform_, false);
  return ref;
}

// Must run while the object still carries its old name or tag, because the old list is looked up
// by that value.
void World::Reindex(SceneObject& object, IndexKind kind, const std::string& newKey) {
  Index& index = kind == IndexKind::kName ? byName_ : byTag_;
  const std::string& oldKey = kind == IndexKind::kName ? object.name_ : object.tag_;
  auto it = index.find(oldKey);
  if (it != index.end()) {
    EraseFrom(it->second, &object);
    // Empty lists are dropped, so names no longer in use do not pile up in the index.
    if (it->second.empty()) index.erase(it);
  }
  // Keep each list in creation order so "the first" object is stable.
  auto& list = index[newKey];
  auto pos = std::lower_bound(list.begin(), list.end(), &object,
                              [](const SceneObject* a, const SceneObject* b) {
                                return a->creationIndex_ < b->creationIndex_;
                              });
  list.insert(pos, &object);
}

SceneObject* World::FirstActive(const Index& index, std::string_view key) {
  auto it = index.find(std::string(key));
  if (it == index.end()) return nullptr;
  for (SceneObject* o : it->second) {
    // An object queued for destruction still counts here until it is dead at the end of the frame.
    if (o->activeInHierarchy_ && !o->dead_) return o;
  }
  return nullptr;
}

SceneObject* World::Find(std::string_view name) const {
  return FirstActive(byName_, name);
}

SceneObject* World::FindIncludingInactive(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return nullptr;
  for (SceneObject* o : it->second) {
    if (!o->dead_) return o;
  }
  return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  return FirstActive(byTag_, tag);
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return found;
  for (SceneObject* o : it->second) {
    if (o->activeInHierarchy_ && !o->dead_) found.push_back(o);
  }
  return found;
}

SceneObject* World::FindKept(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return nullptr;
  for (SceneObject* o : it->second) {
    // Objects queued for destruction are passed over, so KeptObject builds a replacement instead
    // of returning one that is about to go.
    if (o->kept_ && !o->dead_ && !o->destroyPending_) return o;
  }
  return nullptr;
}

SceneObject& World::KeptObject(const std::string& name,
                               const std::function<void(SceneObject&)>& build) {
  if (SceneObject* existing = FindKept(name)) return *existing;
  SceneObject& object = CreateObject(name);
  object.KeepAcrossLoads();
  build(object);
  return object;
}

// ---------------------------------------------------------------------------------------------
// Hooks: awake, enable, disable

bool World::RunsBefore(const Component* a, const Component* b) {
  const int oa = a->executionOrder();
  const int ob = b->executionOrder();
  if (oa != ob) return oa < ob;
  return a->creationIndex_ < b->creationIndex_;
}

void World::OnComponentAdded(Component& component) {
  SceneObject& object = component.object();
  if (object.inBatch_ || !object.activeInHierarchy_) return;
  Wake(component);
}

void World::Wake(Component& component) {
  if (component.awoken_ || component.destroyPending_) return;
  // Set before Awake runs, so a hook that toggles activity cannot wake the component a second
  // time.
  component.awoken_ = true;
  toStart_.push_back(&component);
  startsMayRun_ = true;
  component.Awake();
  // Awake may have disabled the component or deactivated its object, so both are read again
  // afterwards.
  if (component.object().activeInHierarchy_ && component.enabled_) Enable(component);
}

// enableDelivered_ pairs the hooks: OnEnable is not repeated without an OnDisable between, and
// OnDisable runs only after an OnEnable.
void World::Enable(Component& component) {
  if (component.enableDelivered_) return;
  component.enableDelivered_ = true;
  startsMayRun_ = true;
  // A component not yet started joins in RunStarts instead, so no Update comes before its Start.
  if (component.started_) JoinUpdates(component);
  component.OnEnable();
}

void World::Disable(Component& component) {
  // Ended even if OnEnable was never delivered, since a disabled component can still have routines
  // running.
  routines_.StopAllOf(component);
  repeatingCalls_.CancelAllOf(component);
  if (!component.enableDelivered_) return;
  component.enableDelivered_ = false;
  component.OnDisable();
}

void World::OnComponentEnabledChanged(Component& component) {
  if (!component.awoken_ || !component.object().activeInHierarchy_) return;
  if (component.enabled_) {
    Enable(component);
  } else if (component.enableDelivered_) {
    // Unlike Disable, switching off only the component leaves its routines and repeating calls
    // running; they end when its object is deactivated or it is destroyed.
    component.enableDelivered_ = false;
    component.OnDisable();
  }
}

void World::RefreshActivation(SceneObject& object) {
  const Transform* parent = object.transform_.parent();
  UpdateHierarchyActivity(object, parent ? parent->object().activeInHierarchy_ : true);
}

void World::UpdateHierarchyActivity(SceneObject& object, bool parentActive) {
  const bool active = parentActive && object.activeSelf_;
  // Descendants depend on this object only through this flag, so if it stays the same the whole
  // subtree can be skipped.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  drawing_revision::Bump();
  // Hooks may change the component list, so walk it by index.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyPending_) continue;
    if (!active) {
      Disable(c);
    } else if (!c.awoken_) {
      // An object still in a batch only has its flag updated; WakeBatch reads that flag later.
      if (!object.inBatch_) Wake(c);
    } else if (c.enabled_) {
      Enable(c);
    }
  }
  // Copied because the hooks called for a child may re-parent it and change the original list.
  const std::vector<Transform*> children = object.transform_.children();
  for (Transform* child : children) UpdateHierarchyActivity(child->object(), active);
}

// ---------------------------------------------------------------------------------------------
// Batches

void World::BeginBatch() {
  batches_.emplace_back();
}

void World::EndBatch() {
  if (batches_.empty()) return;
  std::vector<SceneObject*> batch = std::move(batches_.back());
  // Removed before waking, so objects created by an Awake do not land in the batch being woken.
  // They join the enclosing batch if there is one.
  batches_.pop_back();
  WakeBatch(std::move(batch));
}

void World::WakeBatch(std::vector<SceneObject*> batch) {
  std::vector<Component*> waking;
  for (SceneObject* o : batch) {
    o->inBatch_ = false;
    if (!o->activeInHierarchy_ || o->destroyPending_) continue;
    for (auto& c : o->components_) waking.push_back(c.get());
  }
  // Sorted across all objects of the batch, so a component with a low execution order wakes before
  // those of objects created earlier.
  std::stable_sort(waking.begin(), waking.end(), RunsBefore);
  for (Component* c : waking) {
    // An earlier Awake may have deactivated or destroyed this one's object.
    if (c->object().activeInHierarchy_ && !c->object().destroyPending_) Wake(*c);
  }
}

// ---------------------------------------------------------------------------------------------
// Frame stages

void World::RunStarts() {
  if (toStart_.empty() || !startsMayRun_) return;
  // Cleared before the walk: a component woken or enabled by a Start sets it again, and the next
  // call then looks at the list.
  startsMayRun_ = false;
  // The two lists trade buffers each frame, so components that wait to start (inactive or
  // disabled ones) cost no allocation per frame.
  std::vector<Component*>& starting = starting_;
  starting.clear();
  // Components woken during the walk go to the now empty toStart_, so their Start waits for the
  // next call.
  starting.swap(toStart_);
  // Those that keep waiting stay in order; sorting needs a buffer, so only sort when needed.
  if (!std::is_sorted(starting.begin(), starting.end(), RunsBefore)) {
    std::stable_sort(starting.begin(), starting.end(), RunsBefore);
  }
  for (Component* c : starting) {
    // Not put back, so a component destroyed before its Start never gets one.
    if (c->destroyPending_ || c->object().destroyPending_) continue;
    if (!c->isActiveAndEnabled()) {
      toStart_.push_back(c);  // starts once it is active and enabled
      continue;
    }
    // Set before Start, so that a Start that disables and enables its component again finds it
    // already started.
    c->started_ = true;
    JoinUpdates(*c);
    c->Start();
  }
}

void World::JoinUpdates(Component& component) {
  if (!component.updates_ || component.inUpdates_) return;
  component.inUpdates_ = true;
  const auto at = std::lower_bound(updaters_.begin(), updaters_.end(), &component, RunsBefore);
  // One that joins behind the walk's place waits for the next step, as it would have in a walk
  // over every component; one ahead of it is updated in this walk.
  if (walkingUpdates_ && at <= updaters_.begin() + static_cast<long>(updating_)) ++updating_;
  updaters_.insert(at, &component);
}

bool World::RunsUpdate(const Component& c) {
  return c.started_ && !c.destroyPending_ && c.enabled_ && c.object_->activeInHierarchy_;
}

void World::RunUpdates() {
  walkingUpdates_ = true;
  bool left = false;
  // Walked by index, because an Update may insert into the list and invalidate iterators.
  for (updating_ = 0; updating_ < updaters_.size(); ++updating_) {
    Component* c = updaters_[updating_];
    if (RunsUpdate(*c)) {
      c->Update();
    } else {
      left = true;
    }
  }
  walkingUpdates_ = false;
  if (!left) return;
  std::erase_if(updaters_, [](Component* c) {
    // Asked again after the walk: a component switched off and back on meanwhile stays, as
    // JoinUpdates did not add it a second time.
    if (RunsUpdate(*c)) return false;
    c->inUpdates_ = false;
    return true;
  });
}

void World::RunRoutines() {
  routines_.Tick();
  repeatingCalls_.Tick();
}

bool World::EndFrame() {
  // Comes before the load, so objects destroyed this frame are gone even when no scene change
  // follows.
  ProcessDestroys();
  if (pendingScene_.empty()) return false;
  std::string next;
  // Emptied before loading, so a LoadScene called while the new scene is built stays pending for
  // the next frame.
  next.swap(pendingScene_);
  return LoadSceneNow(next);
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::Destroy(SceneObject& object, float delaySeconds) {
  if (object.destroyPending_ || object.dead_) return;
  if (delaySeconds > 0) {
    const double at = Time::time() + delaySeconds;
    // The earliest deadline wins, and 0 means none is set. At time 10, delays of 5 and then 2 give
    // 12; a further delay of 4 would give 14 and is ignored.
    if (object.destroyAt_ == 0 || at < object.destroyAt_) object.destroyAt_ = at;
    if (std::find(delayedDestroys_.begin(), delayedDestroys_.end(), &object) ==
        delayedDestroys_.end()) {
      delayedDestroys_.push_back(&object);
    }
    return;
  }
  object.destroyPending_ = true;
  destroyQueue_.push_back(&object);
  drawing_revision::Bump();
}

void World::Destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  // Lookups remembered by the object must not go on returning a component marked for destruction.
  component.object_->ForgetFoundComponents();
  componentDestroyQueue_.push_back(&component);
}

void World::ProcessDestroys() {
  for (size_t i = 0; i < delayedDestroys_.size();) {
    SceneObject* o = delayedDestroys_[i];
    if (o->dead_ || o->destroyPending_) {
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
    } else if (Time::time() + Time::kEpsilon >= o->destroyAt_) {
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
      Destroy(*o);
    } else {
      ++i;
    }
  }
  // OnDestroy hooks may destroy more; keep going until nothing is queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Component*> components;
    components.swap(componentDestroyQueue_);
    for (Component* c : components) DestroyComponentNow(*c);
    std::vector<SceneObject*> objects;
    objects.swap(destroyQueue_);
    for (SceneObject* o : objects) DestroyNow(*o);
  }
  Purge();
}

void World::DestroyComponentNow(Component& c) {
  if (c.object_->dead_) return;
  Disable(c);
  // Repeated after Disable because OnDisable may have started new ones.
  routines_.StopAllOf(c);
  repeatingCalls_.CancelAllOf(c);
  // A component that never woke gets no OnDestroy either.
  if (c.awoken_) c.OnDestroy();
  c.lifetime_.End();
  hasDead_ = true;
}

void World::DestroyNow(SceneObject& object) {
  if (object.dead_) return;
  // Children arrive here without having been queued, so the mark is set now and a later Destroy on
  // them does nothing.
  object.destroyPending_ = true;
  if (object.activeInHierarchy_) {
    // Deactivate the whole subtree first, so every OnDisable runs before any OnDestroy.
    object.activeSelf_ = false;
    RefreshActivation(object);
  }
  const std::vector<Transform*> children = object.transform_.children();
  // Children go first, so their OnDestroy runs while the parent's components have not yet had
  // theirs.
  for (Transform* child : children) DestroyNow(child->object());
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    routines_.StopAllOf(c);
    repeatingCalls_.CancelAllOf(c);
    // Already finished by DestroyComponentNow; its OnDestroy must not run twice.
    if (c.awoken_ && !c.lifetime_.alive()) continue;
    if (c.awoken_) c.OnDestroy();
    c.destroyPending_ = true;
    object.ForgetFoundComponents();
    c.lifetime_.End();
  }
  object.dead_ = true;
  object.lifetime_.End();
  hasDead_ = true;
}

void World::Purge() {
  if (!hasDead_) return;
  hasDead_ = false;
  auto componentGone = [](const Component* c) { return !c->lifetime_.alive(); };
  // These lists hold raw pointers and the test reads the component, so they are swept before any
  // component is freed.
  std::erase_if(updaters_, componentGone);
  std::erase_if(toStart_, componentGone);
  for (auto& object : objects_) {
    if (object->dead_) {
      for (Index* index : {&byName_, &byTag_}) {
        auto it = index->find(index == &byName_ ? object->name_ : object->tag_);
        if (it == index->end()) continue;
        EraseFrom(it->second, object.get());
        if (it->second.empty()) index->erase(it);
      }
      for (auto& batch : batches_) EraseFrom(batch, object.get());
      if (Transform* parent = object->transform_.parent()) {
        // Unlinked directly rather than through SetParent, which would work out world poses and
        // call OnParentChanged for a dead object.
        std::erase(parent->children_, &object->transform_);
        object->transform_.parent_ = nullptr;
      }
    } else {
      const auto gone = std::erase_if(object->components_, [](const std::unique_ptr<Component>& c) {
        return !c->lifetime_.alive();
      });
      if (gone > 0) object->ForgetFoundComponents();
    }
  }
  // Freed last, because the loop above still reaches from dead objects to their parents.
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->dead_; });
}

// ---------------------------------------------------------------------------------------------
// Scenes

void World::LoadScene(const std::string& name) {
  if (!SceneRegistry::Has(name)) {
    debug::LogError("scene not registered: " + name);
    return;
  }
  // A second request in the same frame replaces the first.
  pendingScene_ = name;
}

void World::OnSceneUnload(std::function<void()> listener) {
  unloadListeners_.push_back(std::move(listener));
}

void World::UnloadScene() {
  for (auto& listener : unloadListeners_) listener();
  for (auto& object : objects_) {
    // The flag is read on roots only: a kept object under a root that is not kept goes with it,
    // and everything under a kept root stays.
    if (!object->kept_ && !object->transform_.parent() && !object->destroyPending_)
      Destroy(*object);
  }
  ProcessDestroys();
  ReturnFreedMemory();
}

bool World::LoadSceneNow(const std::string& name) {
  SceneRegistry::Builder build = SceneRegistry::Get(name);
  // Checked before unloading, so an unknown name leaves the running scene as it is.
  if (!build) {
    debug::LogError("scene not registered: " + name);
    return false;
  }
  UnloadScene();
  drawing_revision::Bump();
  // Set before building, so the builder and the Awake hooks already see the new name.
  sceneName_ = name;
  // Batched so that no Awake runs until the whole scene is built, and each can find objects
  // created after its own.
  BeginBatch();
  build();
  EndBatch();
  debug::Log("scene " + name + " loaded");
  return true;
}
