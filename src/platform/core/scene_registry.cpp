/*
 * Keeps one table from scene name to builder, shared by the whole program. Registering a name
 * again replaces its builder.
 */
#include "platform/core/scene_registry.h"

#include <map>

namespace {
std::map<std::string, SceneRegistry::Builder, std::less<>>& Scenes() {
  // Built on first use, so registration during static initialisation finds it ready. The
  // transparent comparison allows lookups by string_view without making a string.
  static std::map<std::string, SceneRegistry::Builder, std::less<>> scenes;
  return scenes;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, Builder build) {
  Scenes()[name] = std::move(build);
}

bool SceneRegistry::Has(std::string_view name) {
  return Scenes().find(name) != Scenes().end();
}

SceneRegistry::Builder SceneRegistry::Get(std::string_view name) {
  auto it = Scenes().find(name);
  return it == Scenes().end() ? Builder{} : it->second;
}

std::vector<std::string> SceneRegistry::Names() {
  std::vector<std::string> names;
  // The map is ordered, so the names come out sorted.
  for (const auto& [name, build] : Scenes()) names.push_back(name);
  return names;
}

void SceneRegistry::Clear() {
  Scenes().clear();
}
