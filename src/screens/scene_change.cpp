/*
 * Moves between scenes, either at once or after a fade to black. The fading routines start the
 * fade, wait for the time it reports and only then load. One waits on game time, the other on real
 * time for screens that have paused the game.
 */
#include "screens/scene_change.h"

#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "screens/fading.h"

namespace scene_change {
namespace {
constexpr float kFadeWithoutFader = 0.5f;
}  // namespace

// Returns the seconds to wait. Without a fader the wait is still half a second.
float BeginFadeOut(bool onGameTime) {
  Fading* fader = Fading::instance.get();
  if (!fader) return kFadeWithoutFader;
  fader->alpha = 0;
  return fader->BeginFade(1, onGameTime);
}

// The name is taken by value because the routine is still using it after the caller has returned.
Routine FadeThenLoad(std::string sceneName) {
  debug::Log("fading out to " + sceneName);
  co_await WaitForSeconds{BeginFadeOut(true)};
  World::current().LoadScene(sceneName);
}

Routine FadeThenLoadRealtime(std::string sceneName) {
  debug::Log("fading out to " + sceneName);
  co_await WaitForSecondsRealtime{BeginFadeOut()};
  // Lifts any pause before loading, so the next scene does not begin with time stopped.
  Time::timeScale(1);
  World::current().LoadScene(sceneName);
}

// Every mode other than classic leads back to home.
const char* MenuScene() {
  return GameManager::gameMode == GameModeType::CLASSIC ? scene_names::kSelectLevel
                                                        : scene_names::kHome;
}

void Replay() {
  World::current().LoadScene(scene_names::kPlay);
}
void GotoHome() {
  World::current().LoadScene(scene_names::kHome);
}
void GotoSelectLevel() {
  World::current().LoadScene(scene_names::kSelectLevel);
}
void LeaveLevel() {
  World::current().LoadScene(MenuScene());
}
}  // namespace scene_change
