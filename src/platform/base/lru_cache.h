#pragma once
// A map that keeps entries up to a capacity and drops the least recently used ones to make room.
// Each entry costs 1 unless Put says otherwise: with the cost of an entry in bytes the capacity
// is a byte budget. Used for rendered texts and scaled or turned pictures, which are costly to
// make and cheap to keep for a while.

#include <cstddef>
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
    return &it->second->value;
  }

  // Stores a value costing `cost` (replacing any under the same key), dropping the oldest entries
  // until it fits. An entry that costs more than the whole capacity is still kept, alone.
  Value& Put(const Key& key, Value value, size_t cost = 1) {
    if (auto it = index_.find(key); it != index_.end()) Remove(it->second);
    while (!order_.empty() && used_ + cost > capacity_) Remove(std::prev(order_.end()));
    order_.push_front(Entry{key, std::move(value), cost});
    index_.emplace(key, order_.begin());
    used_ += cost;
    return order_.front().value;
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
  };
  void Remove(typename std::list<Entry>::iterator entry) {
    used_ -= entry->cost;
    index_.erase(entry->key);
    order_.erase(entry);
  }

  size_t capacity_;
  size_t used_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};
