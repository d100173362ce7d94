#pragma once
// A list of the enabled components of one kind (canvases, overlays, particle bursts), in the
// order they were enabled. Entries are weak handles, so a component destroyed along with its
// world (which skips OnDisable) simply drops out.

#include <algorithm>
#include <vector>

#include "platform/base/handle.h"

template <class T>
class ComponentRegistry {
 public:
  void Add(T& component) { entries_.emplace_back(&component); }
  void Remove(T& component) {
    std::erase_if(entries_, [&](const Handle<T>& h) { return h.get() == &component; });
  }
  // The live entries, oldest first.
  std::vector<T*> Live() {
    std::erase_if(entries_, [](const Handle<T>& h) { return !h; });
    std::vector<T*> live;
    live.reserve(entries_.size());
    for (const Handle<T>& h : entries_) live.push_back(h.get());
    return live;
  }

 private:
  std::vector<Handle<T>> entries_;
};
