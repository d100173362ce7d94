/*
 * Keeps the registered components in one sorted, process-wide list. ForEach walks a copy, so a
 * draw callback may add or remove components without invalidating the walk. Entries are raw
 * pointers, so a component must be removed before it is destroyed. Changes to the list bump the
 * drawing revision.
 */
#include "platform/render/interface_draw_registry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/base/drawing_revision.h"
#include "platform/core/component.h"

namespace {
struct Entry {
  Component* component;
  int order;
  uint64_t sequence;
};
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;  // kept sorted by (order, sequence)
  return entries;
}
uint64_t g_sequence = 0;

auto Find(const Component& component) {
  return std::find_if(Entries().begin(), Entries().end(),
                      [&](const Entry& e) { return e.component == &component; });
}
}  // namespace

void InterfaceDrawRegistry::Add(Component& component, int order) {
  // Adding a component again moves it instead of listing it twice, and puts it behind others of
  // the same order.
  Remove(component);
  const Entry entry{&component, order, ++g_sequence};
  auto& entries = Entries();
  // upper_bound lands after equal orders, and the new sequence is the highest, so the list stays
  // sorted by both.
  const auto at =
      std::upper_bound(entries.begin(), entries.end(), entry,
                       [](const Entry& a, const Entry& b) { return a.order < b.order; });
  entries.insert(at, entry);
  drawing_revision::Bump();
}

void InterfaceDrawRegistry::Remove(Component& component) {
  if (auto it = Find(component); it != Entries().end()) {
    Entries().erase(it);
    drawing_revision::Bump();
  }
}

bool InterfaceDrawRegistry::Contains(const Component& component) {
  return Find(component) != Entries().end();
}

void InterfaceDrawRegistry::ForEach(const std::function<void(Component&)>& draw) {
  const std::vector<Entry> snapshot = Entries();
  for (const Entry& e : snapshot) {
    // Skip entries removed by an earlier call of this walk.
    if (!Contains(*e.component)) continue;
    if (e.component->isActiveAndEnabled()) draw(*e.component);
  }
}
