/*
 * Owns started routines as tasks and resumes each one whose wait is over. Start runs the first
 * step, Tick drives the later ones through Advance, and stopping or completing a task ends in
 * Finish. Finished tasks leave the id map at once but stay in the vector until the end of Tick, so
 * its indices hold during the pass.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/time.h"

RoutineScheduler::~RoutineScheduler() {
  for (auto& task : tasks_) {
    if (!task->finished) Finish(*task);
  }
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  // An empty or already completed routine gets no task, and the caller gets the empty id.
  if (routine.done()) return {};
  auto task = std::make_unique<Task>(Task{RoutineId{nextId_++}, &owner, std::move(routine)});
  // The task lives on the heap, so this reference survives the vector growing when the first step
  // starts further routines.
  Task& t = *task;
  tasks_.push_back(std::move(task));
  byId_[t.id.value] = &t;
  ++owner.routineCount_;
  // While this is set, a stop request only leaves a mark, which is acted on once the step has
  // suspended.
  t.running = true;
  t.routine.handle_.resume();
  t.running = false;
  const RoutineId id = t.id;
  if (t.stopRequested || t.routine.done()) Finish(t);
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  auto it = byId_.find(id.value);
  if (it != byId_.end()) RequestStop(*it->second);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (auto& task : tasks_) {
    if (task->owner == &owner && !task->finished) RequestStop(*task);
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return byId_.contains(id.value);
}

void RoutineScheduler::RequestStop(Task& task) {
  if (task.finished) return;
  task.stopRequested = true;
  // A routine that is running now is destroyed when it next suspends, never under its own feet.
  if (!task.running) Finish(task);
}

void RoutineScheduler::Finish(Task& task) {
  // Set before the coroutine is destroyed, so a stop request made by a local's destructor returns
  // early.
  task.finished = true;
  task.routine = Routine();  // destroys the coroutine frames, running their local destructors
  --task.owner->routineCount_;
  byId_.erase(task.id.value);
  hasFinished_ = true;
}

bool RoutineScheduler::Ready(const Routine::Wait& wait) {
  using Kind = Routine::Wait::Kind;
  // A wait set in frame 10 can end in frame 11 at the earliest, even one of 0 seconds.
  if (Time::frameCount() <= wait.afterFrame && wait.kind != Kind::kNone) return false;
  switch (wait.kind) {
    case Kind::kGameTime:
      return Time::time() + Time::kEpsilon >= wait.until;
    case Kind::kRealTime:
      return Time::unscaledTime() + Time::kEpsilon >= wait.until;
    case Kind::kCondition:
      return !wait.keepWaiting();
    case Kind::kNone:
    case Kind::kFrame:
    case Kind::kChild:
      return true;
  }
  return true;
}

void RoutineScheduler::Advance(Task& task) {
  // Walks down the chain of awaited children, since only the innermost routine has a wait of its
  // own to test.
  Routine::CoHandle current = task.routine.handle_;
  while (current.promise().wait.kind == Routine::Wait::Kind::kChild) {
    current = current.promise().child;
  }
  if (!Ready(current.promise().wait)) return;
  task.running = true;
  // Cleared before resuming because the resumed code stores its next wait in the same place.
  current.promise().wait = {};
  current.resume();
  // A finished child hands control back to the routine that awaited it.
  while (current.done() && current.promise().parent && !task.stopRequested) {
    // The links are cleared before the parent resumes, as it may then destroy the finished child
    // or await another one.
    Routine::CoHandle parent = current.promise().parent;
    parent.promise().child = {};
    parent.promise().wait = {};
    current = parent;
    current.resume();
  }
  task.running = false;
  if (task.stopRequested || task.routine.done()) Finish(task);
}

void RoutineScheduler::Tick() {
  // Routines started during this pass have run their first step and wait for a later frame.
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    Task& task = *tasks_[i];
    if (!task.finished) Advance(task);
  }
  if (hasFinished_) {
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->finished; });
    hasFinished_ = false;
  }
}
