#include "screens/language_list.h"

#include "game_data/languages.h"
#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "screens/scene_change.h"

void LanguageList::Open() {
  if (dialog) dialog->SetActive(true);
}

// Once a language is picked the dialog stays: hiding it would stop the scene change it runs and
// leave the screen faded to black.
void LanguageList::Close() {
  if (sceneChange_) return;
  if (dialog) dialog->SetActive(false);
}

void LanguageList::Pick(const std::string& code) {
  if (sceneChange_) return;
  if (code == texts::language()) return Close();
  languages::Choose(code);
  sceneChange_ = StartRoutine(scene_change::FadeThenLoadRealtime(world().sceneName()));
}
