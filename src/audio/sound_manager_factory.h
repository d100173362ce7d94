#pragma once
// Builds the run's sound manager: its object kept across scene loads, three audio sources on
// child objects (the music one looping), and a clip for every AudioClipType loaded from
// audio/<name>.wav. The switch buttons' sprites are the screens' to set on the manager.

class SceneObject;

// Returns the kept sound manager object, building it the first time.
SceneObject& CreateSoundManager();
