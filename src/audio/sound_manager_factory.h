#pragma once
// Builds the run's sound manager: its object kept across scene loads, three audio sources on
// child objects (the music one looping), and a clip for every AudioClipType loaded from
// audio/<name>.wav, or audio/<name>.ogg where only that is there (the music: audio/<name>.ogg,
// streamed). The switch buttons' sprites are the screens' to set on the manager.

#include <string>

#include "audio/audio_clip_type.h"

class SceneObject;

// The asset path of a clip type's sound.
std::string ClipPath(AudioClipType type);

// Returns the kept sound manager object, building it the first time.
SceneObject& CreateSoundManager();
