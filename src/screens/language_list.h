#pragma once
// The list of languages that the settings bar opens: picking one puts it in use, keeps it with
// the settings and builds the screen again in it. The game stays paused while the list is open
// (the settings bar has paused it).

#include <optional>
#include <string>

#include "platform/base/handle.h"
#include "platform/core/component.h"

class SceneObject;

class LanguageList : public Component {
 public:
  Handle<SceneObject> dialog;

  void Open();
  void Close();
  // Puts the language `code` in use and reloads the screen, on real time; a language already in
  // use only closes the list.
  void Pick(const std::string& code);

  // The scene change started by Pick, if any.
  std::optional<RoutineId> sceneChange() const { return sceneChange_; }

 private:
  std::optional<RoutineId> sceneChange_;
};
