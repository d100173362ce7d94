#include "platform/raster/frame_patcher.h"

#include "platform/core/drawing_touches.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/interface_draw_registry.h"
#include "platform/render/sprite_renderer.h"

namespace {
// Whether nothing but the object's sprite renderers draws from its transform: no camera on it
// (every sprite moves with the camera), no children (they move with it), and neither it nor an
// ancestor draws in the interface pass (a canvas places its widgets by their transforms, particle
// bursts and overlays read theirs).
bool DrawnBySpritesAlone(const SceneObject& object) {
  if (object.GetComponent<Camera>() || object.transform().childCount() > 0) return false;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (const auto& component : t->object().components()) {
      if (InterfaceDrawRegistry::Contains(*component)) return false;
    }
  }
  return true;
}
}  // namespace

bool FramePatcher::Patch(const DisplayList& last, DisplayList& into, DrawTarget& backing,
                         uint64_t touchesSince) {
  const drawing_touches::Since since = drawing_touches::TouchedSince(touchesSince);
  // The renderers' notes are of the last whole recording only if none was made since.
  if (!since.known || !Camera::main() ||
      FrameRenderer::lastRecordingLayout() != last.recordingLayout())
    return false;
  into.CopyFrom(last);
  backing.BeginImageBatch();
  bool patched = true;
  for (const drawing_touches::Touched& touched : since.touched) {
    if (!Redraw(*touched.object, last, into, backing)) {
      patched = false;
      break;
    }
  }
  // A picture the sprite needs was made only now: its frame is recorded with it.
  if (backing.EndImageBatch()) return false;
  return patched;
}

bool FramePatcher::Redraw(const SceneObject& object, const DisplayList& last, DisplayList& into,
                          DrawTarget& backing) {
  // An object inactive now was inactive at the last recording too (a change of activity is
  // structural): it drew nothing then and draws nothing now.
  if (!object.activeInHierarchy()) return true;
  if (!DrawnBySpritesAlone(object)) return false;
  bool redrawn = true;
  object.ForEachComponent<SpriteRenderer>([&](SpriteRenderer& renderer) {
    if (!redrawn) return;
    const SpriteRenderer::RecordedCalls recorded = renderer.recordedCalls();
    // A renderer the last recording did not walk drew nothing in it.
    const size_t before = recorded.layout == last.recordingLayout() ? recorded.count : 0;
    redrawn_.Restart(backing);
    if (renderer.isActiveAndEnabled() && renderer.sprite())
      FrameRenderer::DrawSprite(redrawn_, renderer, *Camera::main());
    const size_t now = redrawn_.commands().size();
    if (now != before) {
      redrawn = false;
      return;
    }
    for (size_t i = 0; i < now; ++i) into.Replace(recorded.first + i, redrawn_.commands()[i]);
    // The calls stay where the last recording put them.
    renderer.recordedCalls(recorded);
  });
  return redrawn;
}
