#pragma once
// Scenes by name. A scene is a function that creates its objects in the current world.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SceneRegistry {
 public:
  using Builder = std::function<void()>;
  static void Register(const std::string& name, Builder build);
  static bool Has(std::string_view name);
  // The builder of a registered scene; an empty function when there is none.
  static Builder Get(std::string_view name);
  static std::vector<std::string> Names();
  static void Clear();
};
