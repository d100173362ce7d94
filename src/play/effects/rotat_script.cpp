/*
 * Turns by frame, not by time, so speed follows frame rate.
 */
#include "play/effects/rotat_script.h"

#include "platform/core/transform.h"

void RotatScript::Update() {
  transform().localRotation(transform().localRotation() - 1);
}
