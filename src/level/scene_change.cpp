/*
 * Loads a scene by name if the registry has it, and otherwise falls back to something the game can
 * still do. Load reports whether the scene was there, and the exits choose from that between
 * replaying, moving on a level and quitting.
 */
#include "level/scene_change.h"

#include <string>

#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene_registry.h"
#include "platform/core/world.h"
#include "platform/device/device.h"

namespace scene_change {
namespace {
bool Load(const char* scene) {
  if (!SceneRegistry::Has(scene)) {
    debug::LogWarning(std::string("scene not in the game yet: ") + scene);
    return false;
  }
  World::current().LoadScene(scene);
  return true;
}

// The level after the current one, when the level table has it and the player has unlocked it.
bool ChooseNextLevel() {
  // From level 4, level 5 is taken only if dataDic has it and levelMax is at least 5.
  const int next = GameManager::curretnLevel + 1;
  if (GameManager::gameMode != GameModeType::CLASSIC || !GameManager::dataSave ||
      GameManager::dataDic.count(next) == 0 || next > GameManager::dataSave->levelMax) {
    return false;
  }
  GameManager::curretnLevel = next;
  return true;
}
}  // namespace

void Replay() { Load(kPlay); }

void GotoHome() {
  if (!Load(kHome)) Replay();
}

void GotoSelectLevel() {
  if (Load(kSelectLevel)) return;
  // The result can be ignored: when there is no next level, the current one stays set and is
  // replayed.
  ChooseNextLevel();
  Replay();
}

void LeaveLevel() {
  const bool endless = GameManager::gameMode == GameModeType::ENDLESS;
  if (Load(endless ? kHome : kSelectLevel)) return;
  debug::Log("no menu to leave to: closing the game");
  Device::Quit();
}
}  // namespace scene_change
