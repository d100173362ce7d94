#pragma once
// Owns every running routine and advances them once per frame.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/routine.h"

class Component;

// Identifies a started routine; empty (false) when no routine was started.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Registers the routine and runs its first step before returning.
  RoutineId Start(Component& owner, Routine routine);
  // Stops a routine: at once if it is suspended, at its next suspension if it is running now.
  void Stop(RoutineId id);
  void StopAllOf(const Component& owner);
  bool IsRunning(RoutineId id) const;
  // Resumes every routine whose wait is over.
  void Tick();
  size_t runningCount() const { return byId_.size(); }

 private:
  struct Task {
    RoutineId id;
    Component* owner;
    Routine routine;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
  };
  static bool Ready(const Routine::Wait& wait);
  void Advance(Task& task);
  void RequestStop(Task& task);
  void Finish(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;
  std::unordered_map<uint64_t, Task*> byId_;
  uint64_t nextId_ = 1;
  bool hasFinished_ = false;
};
