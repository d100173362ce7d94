/*
 * Tests for the sound manager itself, so callers need no check.
 */
#include "play/balls/ball_sound.h"

void PlayBallSound(AudioClipType clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(clip);
}
