#pragma once
// Components that draw the interface over the world. After the sprites of a frame are drawn, the
// renderer calls OnInterfaceDraw() on each registered component that is active and enabled, in
// ascending `order`, equal orders in the order they were added. DrawTarget::current() is the
// target during these calls. A component adds itself (e.g. in OnEnable) and must remove itself
// again (in OnDisable and in its destructor); removing one that is not registered does nothing.

#include <functional>

class Component;

class InterfaceDrawRegistry {
 public:
  static void Add(Component& component, int order = 0);
  static void Remove(Component& component);
  static bool Contains(const Component& component);
  // Calls `draw` for each registered active and enabled component, in drawing order. Components
  // added or removed during the walk take effect in the next walk.
  static void ForEach(const std::function<void(Component&)>& draw);
};
