#pragma once
// Plays a sound effect of the board through the sound manager, when there is one.

#include "audio/sound_manager.h"

void PlayBallSound(AudioClipType clip);
