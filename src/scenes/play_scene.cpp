#include "scenes/play_scene.h"

#include "platform/scene_object.h"
#include "platform/screen.h"
#include "scenes/pause_on_focus_loss.h"
#include "scenes/play_layout.h"
#include "scenes/play_scene_parts.h"

namespace scenes {

void BuildPlayScene() {
  const auto at = play_layout::PositionsFor(static_cast<float>(Screen::width()),
                                            static_cast<float>(Screen::height()));
  const PlayWorldParts world = BuildPlayWorld(at);
  const PlayInterfaceParts interface = BuildPlayInterface(at, world);
  SceneObject::Create("FocusPause").AddComponent<PauseOnFocusLoss>();
}

}  // namespace scenes
