#pragma once
// Calls repeated on game time: a first delay, then every period. They stand still while the time
// scale is 0 and end with their owner's deactivation or destruction.

#include <cstdint>
#include <functional>
#include <vector>

class Component;

struct RepeatingCallId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RepeatingCallId&) const = default;
};

class RepeatingCalls {
 public:
  // A period of 0 or less makes a single delayed call.
  RepeatingCallId Add(Component& owner, std::function<void()> call, float delay, float period);
  void Cancel(RepeatingCallId id);
  void CancelAllOf(const Component& owner);
  void Tick();

 private:
  struct Entry {
    RepeatingCallId id;
    Component* owner;
    std::function<void()> call;
    double next;
    float period;
    bool cancelled = false;
  };
  void Retire(Entry& entry);

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  bool hasCancelled_ = false;
};
