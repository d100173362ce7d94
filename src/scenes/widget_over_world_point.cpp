/*
 * Recomputes the widget's position from the target and offset on Awake and on each Update, so it
 * follows a moving target.
 */
#include "scenes/widget_over_world_point.h"

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"

void WidgetOverWorldPoint::Place() {
  auto* rect = object().GetComponent<UiRect>();
  // Without a UiRect or main camera the widget stays put until a later Update finds both.
  if (!rect || !Camera::main()) return;
  const Vec3 base = target ? target->transform().position() : Vec3{};
  rect->SetWorldPosition(base + offset);
}
