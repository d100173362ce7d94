#include "audio/sound_manager_factory.h"

#include <string>

#include "audio/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"

namespace {
constexpr const char* kObjectName = "SoundManager";

AudioSource& AddSource(SceneObject& parent, const char* name) {
  SceneObject& child = parent.world().CreateObject(name, &parent);
  return child.AddComponent<AudioSource>();
}

std::vector<AudioStruct> EveryClip() {
  std::vector<AudioStruct> list;
  for (int i = 0; i < kAudioClipTypeCount; ++i) {
    const auto type = static_cast<AudioClipType>(i);
    list.push_back(
        {type, AudioClip::Load("audio/" + std::string(AudioClipTypeName(type)) + ".wav")});
  }
  return list;
}

void Build(SceneObject& object) {
  auto& manager = object.AddComponent<SoundManager>();
  AudioSource& music = AddSource(object, "Music");
  music.loop(true);
  manager.AS_MUSIC = music;
  manager.AS_SOUND = AddSource(object, "Sound");
  manager.AS_SOUND_VOLUME = AddSource(object, "SoundVolume");
  manager.ListAudio = EveryClip();
  // The pictures of the switches' buttons: off, then on.
  manager.soundSprites = {Sprites::Get("art/ui/sound_off.svg"), Sprites::Get("art/ui/sound_on.svg")};
  manager.musicSprites = {Sprites::Get("art/ui/music_off.svg"), Sprites::Get("art/ui/music_on.svg")};
}
}  // namespace

SceneObject& CreateSoundManager() {
  World& world = World::current();
  // Everything is set before the manager wakes, so it builds its clip table from the full list.
  world.BeginBatch();
  SceneObject& object = world.KeptObject(kObjectName, Build);
  world.EndBatch();
  return object;
}
