#pragma once
// The world holds every scene object of the running game, calls the component hooks in the frame
// order, defers destruction and scene loads to the end of the frame, and indexes objects by name
// and tag.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/repeating_calls.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_object.h"

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world of the running engine.
  static World& current();
  static bool exists();

  // A new active object at the origin, under `parent` if given (keeping the parent's frame).
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Destroys at the end of this frame, or of the frame in which `delaySeconds` of game time passed.
  void Destroy(SceneObject& object, float delaySeconds = 0);
  void Destroy(Component& component);

  // The first active object with this name / tag, in creation order, or nullptr.
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindIncludingInactive(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  // The object kept across loads under this name, or nullptr.
  SceneObject* FindKept(std::string_view name) const;
  // Returns the kept object of this name; builds and keeps it first if there is none yet, so a
  // scene that creates a lasting object does not duplicate it when it is loaded again.
  SceneObject& KeptObject(const std::string& name, const std::function<void(SceneObject&)>& build);

  // Objects created between BeginBatch and its EndBatch wake up together at its end (Awake and
  // OnEnable in execution order, then creation order). Batches nest: an inner batch (a template
  // instantiated during an Awake) wakes at its own end.
  void BeginBatch();
  void EndBatch();

  // Loads a registered scene at the end of this frame. An unknown name is logged and ignored.
  void LoadScene(const std::string& name);
  // Loads a scene at once (used to start the game, and by tests between frames).
  bool LoadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }

  RoutineScheduler& routines() { return routines_; }
  RepeatingCalls& repeatingCalls() { return repeatingCalls_; }

  // Every live object in creation order (including inactive ones and ones pending destruction).
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // Frame stages, called by the engine in this order.
  void RunStarts();
  void RunUpdates();
  void RunRoutines();
  // Deferred destruction, then the scene load asked for; true when a scene was loaded.
  bool EndFrame();

  // Called whenever a scene is unloaded, before its objects are destroyed.
  void OnSceneUnload(std::function<void()> listener);

 private:
  friend class SceneObject;
  friend class Component;
  enum class IndexKind { kName, kTag };
  using Index = std::unordered_map<std::string, std::vector<SceneObject*>>;

  uint64_t NextCreationIndex() { return ++creationCounter_; }
  void Reindex(SceneObject& object, IndexKind kind, const std::string& newKey);
  void OnComponentAdded(Component& component);
  void OnComponentEnabledChanged(Component& component);
  void RefreshActivation(SceneObject& object);
  void UpdateHierarchyActivity(SceneObject& object, bool parentActive);
  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void WakeBatch(std::vector<SceneObject*> batch);
  void ProcessDestroys();
  void DestroyNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void Purge();
  // Puts a started component whose class has an Update into the update list, in order.
  void JoinUpdates(Component& component);
  static bool RunsUpdate(const Component& component);
  void UnloadScene();
  static bool RunsBefore(const Component* a, const Component* b);
  static SceneObject* FirstActive(const Index& index, std::string_view key);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  Index byName_;
  Index byTag_;
  // Started components with an Update of their own that were active and enabled when they
  // joined, in execution order: every one whose Update may run, and some that went inactive,
  // disabled or destroyed since (the walk passes over those and drops them after it).
  std::vector<Component*> updaters_;
  size_t updating_ = 0;  // the walk's place in updaters_ while it runs
  bool walkingUpdates_ = false;
  std::vector<Component*> toStart_;   // awoken, Start not yet called
  std::vector<Component*> starting_;  // RunStarts' working list (kept for its capacity)
  // Something may start: a component woke, or one became active and enabled, since RunStarts
  // last looked. Without it the waiting list is left alone (most frames).
  bool startsMayRun_ = false;
  std::vector<std::vector<SceneObject*>> batches_;
  std::vector<SceneObject*> delayedDestroys_;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<std::function<void()>> unloadListeners_;
  RoutineScheduler routines_;
  RepeatingCalls repeatingCalls_;
  std::string sceneName_;
  std::string pendingScene_;
  uint64_t creationCounter_ = 0;
  bool hasDead_ = false;
};
