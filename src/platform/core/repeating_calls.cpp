/*
 * Keeps delayed and periodic callbacks in one vector and fires the due ones from Tick. Cancelling
 * only marks an entry and lowers its owner's count; marked entries are erased at the end of Tick,
 * so indices hold while callbacks add or cancel.
 */
#include "platform/core/repeating_calls.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/time.h"

RepeatingCallId RepeatingCalls::Add(Component& owner, std::function<void()> call, float delay,
                                    float period) {
  const RepeatingCallId id{nextId_++};
  entries_.push_back({id, &owner, std::move(call), Time::time() + delay, period});
  ++owner.repeatingCount_;
  return id;
}

void RepeatingCalls::Retire(Entry& entry) {
  if (entry.cancelled) return;
  entry.cancelled = true;
  --entry.owner->repeatingCount_;
  hasCancelled_ = true;
}

void RepeatingCalls::Cancel(RepeatingCallId id) {
  for (Entry& e : entries_) {
    if (e.id == id) Retire(e);
  }
}

void RepeatingCalls::CancelAllOf(const Component& owner) {
  if (owner.repeatingCount_ == 0) return;
  for (Entry& e : entries_) {
    if (e.owner == &owner) Retire(e);
  }
}

void RepeatingCalls::Tick() {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // Calls may add entries (reallocating the vector), so re-read the entry by index each time.
    while (!entries_[i].cancelled && Time::time() + Time::kEpsilon >= entries_[i].next) {
      // Moving on from the old due time keeps lateness from adding up: with next 1.0 and period
      // 0.5 at time 2.1, the loop fires for 1.0, 1.5 and 2.0 and leaves 2.5.
      if (entries_[i].period > 0) {
        entries_[i].next += entries_[i].period;
      } else {
        Retire(entries_[i]);
      }
      // Copied out because the callback may move the vector's storage while it runs.
      std::function<void()> call = entries_[i].call;
      call();
    }
  }
  if (hasCancelled_) {
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
    hasCancelled_ = false;
  }
}
