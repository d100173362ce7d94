/*
 * Holds the coroutine side of routines: owning the frame, starting an awaited child, and turning
 * each wait object into the Wait record in the promise. The stored frame count is what lets the
 * scheduler hold a routine back until a later frame.
 */
#include "platform/core/routine.h"

#include <exception>
#include <string>

#include "platform/base/log.h"
#include "platform/core/time.h"

void Routine::promise_type::unhandled_exception() {
  // The exception ends here and the coroutine goes on to its final suspension, so it counts as
  // done and a waiting parent continues.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    debug::LogError(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    debug::LogError("routine stopped by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(CoHandle parent) {
  // Runs the child's first step before linking it. Returning false resumes the parent at once;
  // otherwise the kChild wait sends the scheduler down to the child.
  handle_.resume();
  if (handle_.done()) return false;
  handle_.promise().parent = parent;
  parent.promise().child = handle_;
  parent.promise().wait = Wait{Wait::Kind::kChild, 0, Time::frameCount(), {}};
  return true;
}

void WaitForSeconds::await_suspend(Routine::CoHandle h) const {
  h.promise().wait = {
      Routine::Wait::Kind::kGameTime, Time::time() + seconds, Time::frameCount(), {}};
}

void WaitForSecondsRealtime::await_suspend(Routine::CoHandle h) const {
  h.promise().wait = {
      Routine::Wait::Kind::kRealTime, Time::unscaledTime() + seconds, Time::frameCount(), {}};
}

void WaitForNextFrame::await_suspend(Routine::CoHandle h) const {
  h.promise().wait = {Routine::Wait::Kind::kFrame, 0, Time::frameCount(), {}};
}

void WaitWhile::await_suspend(Routine::CoHandle h) {
  h.promise().wait = {Routine::Wait::Kind::kCondition, 0, Time::frameCount(), std::move(condition)};
}

void WaitUntil::await_suspend(Routine::CoHandle h) {
  // The scheduler asks whether to keep waiting, so the condition is inverted to share kCondition
  // with WaitWhile.
  auto keepWaiting = [c = std::move(condition)] { return !c(); };
  h.promise().wait = {Routine::Wait::Kind::kCondition, 0, Time::frameCount(),
                      std::move(keepWaiting)};
}
