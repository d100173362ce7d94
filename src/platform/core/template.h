#pragma once
// A template is a named factory for a fresh object tree with its components and field values.
// Fields that hold templates (the "...Prefap" fields of game code) are of this type.

#include <functional>
#include <memory>
#include <string>

#include "platform/base/math.h"

class SceneObject;

class Template {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  Template() = default;
  Template(std::string name, Builder build);

  const std::string& name() const;
  explicit operator bool() const { return build_ != nullptr; }

  // Builds a copy at a world position and rotation, under `parent` if given, and runs the
  // creation hooks of its active objects before returning.
  SceneObject& Instantiate(Vec3 position = {}, float rotation = 0,
                           SceneObject* parent = nullptr) const;
  // Builds a copy whose hooks run with the batch being built (used while building a scene).
  SceneObject& Build(SceneObject* parent = nullptr) const;

  // Templates can also be registered and found by name.
  static void Register(const Template& t);
  static Template Find(const std::string& name);
  static void ClearRegistry();

 private:
  std::shared_ptr<const Builder> build_;
  std::shared_ptr<const std::string> name_;
};
