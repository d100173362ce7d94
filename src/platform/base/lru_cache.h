#pragma once
// A map that keeps entries up to a capacity and drops the least recently used ones to make room.
// Each entry costs 1 unless Put says otherwise: with the cost of an entry in bytes the capacity
// is a byte budget. Used for rendered texts and scaled or turned pictures, which are costly to
// make and cheap to keep for a while. A cache that hands out values its caller keeps using for a
// while (a drawn frame's texts, drawn after the whole frame is recorded) marks such periods with
// BeginPeriod: what was used in the current one is never dropped to make room.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
 public:
  explicit LruCache(size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

  // The value for `key`, marked as just used, or nullptr.
  Value* Find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    it->second->period = period_;
    return &it->second->value;
  }

  // Stores a value costing `cost` (replacing any under the same key), dropping the oldest entries
  // until it fits. An entry that costs more than the whole capacity is still kept, alone. After a
  // BeginPeriod, entries used in the current period stay even when the cache then holds more
  // than its capacity.
  Value& Put(const Key& key, Value value, size_t cost = 1) {
    if (auto it = index_.find(key); it != index_.end()) Remove(it->second);
    while (!order_.empty() && used_ + cost > capacity_ && MayDrop(order_.back()))
      Remove(std::prev(order_.end()));
    order_.push_front(Entry{key, std::move(value), cost, period_});
    index_.emplace(key, order_.begin());
    used_ += cost;
    return order_.front().value;
  }

  // Starts a new period of use (see above).
  void BeginPeriod() {
    ++period_;
    guarded_ = true;
  }
  // Drops every entry for which `drop(key)` holds.
  template <class Predicate>
  void EraseIf(Predicate drop) {
    for (auto it = order_.begin(); it != order_.end();) {
      const auto next = std::next(it);
      if (drop(it->key)) Remove(it);
      it = next;
    }
  }

  void Clear() {
    index_.clear();
    order_.clear();
    used_ = 0;
  }
  size_t size() const { return order_.size(); }
  size_t capacity() const { return capacity_; }
  // The summed cost of the entries kept.
  size_t used() const { return used_; }

 private:
  struct Entry {
    Key key;
    Value value;
    size_t cost;
    uint64_t period;  // the period it was last used in
  };
  bool MayDrop(const Entry& entry) const { return !guarded_ || entry.period != period_; }
  void Remove(typename std::list<Entry>::iterator entry) {
    used_ -= entry->cost;
    index_.erase(entry->key);
    order_.erase(entry);
  }

  size_t capacity_;
  size_t used_ = 0;
  uint64_t period_ = 0;
  bool guarded_ = false;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};
