/*
 * Builds object trees from named builder functions and keeps a table of templates by name.
 * Instantiate wraps Build in a batch and places the root; Build alone leaves batching and
 * placement to its caller.
 */
#include "platform/core/template.h"

#include <map>

#include "platform/base/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace {
std::map<std::string, Template>& Registry() {
  static std::map<std::string, Template> registry;
  return registry;
}
}  // namespace

Template::Template(std::string name, Builder build)
    : build_(std::make_shared<const Builder>(std::move(build))),
      name_(std::make_shared<const std::string>(std::move(name))) {}

const std::string& Template::name() const {
  // Gives a default-constructed template a name to return by reference.
  static const std::string empty;
  return name_ ? *name_ : empty;
}

SceneObject& Template::Build(SceneObject* parent) const {
  SceneObject& root = World::current().CreateObject(name(), parent);
  // Without a builder the result is a bare root object.
  if (build_) (*build_)(root);
  return root;
}

SceneObject& Template::Instantiate(Vec3 position, float rotation, SceneObject* parent) const {
  World& world = World::current();
  world.BeginBatch();
  SceneObject& root = Build(parent);
  // Placed before the batch closes, so the creation hooks held back by it see the final position
  // and rotation.
  root.transform().position(position);
  root.transform().rotation(rotation);
  world.EndBatch();
  return root;
}

void Template::Register(const Template& t) {
  Registry()[t.name()] = t;
}

Template Template::Find(const std::string& name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    debug::LogError("template not registered: " + name);
    return {};
  }
  return it->second;
}

void Template::ClearRegistry() {
  Registry().clear();
}
