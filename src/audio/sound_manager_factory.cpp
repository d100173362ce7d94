#include "audio/sound_manager_factory.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "audio/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"
#include "platform/store/paths.h"

namespace {
constexpr const char* kObjectName = "SoundManager";
// Starting levels of the mix: the music sits under the effects, and both leave headroom, so a
// big clear over the music stays below full scale. The switches then turn each source's own
// volume between 0 and 1 on top of these levels.
constexpr float kMusicLevel = 0.35f;
constexpr float kEffectsLevel = 0.45f;
// A clear pops one ball every 0.02 s: only the newest few pops of one sound ring at once.
constexpr int kCopiesOfOneEffect = 2;

AudioSource& AddSource(SceneObject& parent, const char* name, float mixLevel) {
  SceneObject& child = parent.world().CreateObject(name, &parent);
  auto& source = child.AddComponent<AudioSource>();
  source.mixLevel(mixLevel);
  return source;
}

AudioSource& AddEffectsSource(SceneObject& parent, const char* name) {
  AudioSource& source = AddSource(parent, name, kEffectsLevel);
  source.maxCopiesOfOneClip(kCopiesOfOneEffect);
  return source;
}

std::vector<AudioStruct> EveryClip() {
  std::vector<AudioStruct> list;
  for (int i = 0; i < kAudioClipTypeCount; ++i) {
    const auto type = static_cast<AudioClipType>(i);
    const auto playback = type == AudioClipType::AC_MAIN_MUSIC ? AudioClip::Playback::kStreamed
                                                               : AudioClip::Playback::kDecoded;
    list.push_back({type, AudioClip::Load(ClipPath(type), playback)});
  }
  return list;
}

void Build(SceneObject& object) {
  auto& manager = object.AddComponent<SoundManager>();
  AudioSource& music = AddSource(object, "Music", kMusicLevel);
  music.loop(true);
  manager.AS_MUSIC = music;
  manager.AS_SOUND = AddEffectsSource(object, "Sound");
  manager.AS_SOUND_VOLUME = AddEffectsSource(object, "SoundVolume");
  manager.ListAudio = EveryClip();
  // The pictures of the switches' buttons: off, then on.
  manager.soundSprites = {Sprites::Get("art/ui/sound_off.svg"),
                          Sprites::Get("art/ui/sound_on.svg")};
  manager.musicSprites = {Sprites::Get("art/ui/music_off.svg"),
                          Sprites::Get("art/ui/music_on.svg")};
}
}  // namespace

// The music ships compressed and streams from its file. The effects are short WAVs, or Ogg files
// where the build packs them compressed (the browser's download), decoded all the same.
std::string ClipPath(AudioClipType type) {
  const std::string stem = "audio/" + std::string(AudioClipTypeName(type));
  if (type == AudioClipType::AC_MAIN_MUSIC) return stem + ".ogg";
  std::error_code error;
  const bool onlyOgg = !std::filesystem::exists(Paths::Asset(stem + ".wav"), error) &&
                       std::filesystem::exists(Paths::Asset(stem + ".ogg"), error);
  return stem + (onlyOgg ? ".ogg" : ".wav");
}

SceneObject& CreateSoundManager() {
  World& world = World::current();
  // Everything is set before the manager wakes, so it builds its clip table from the full list.
  world.BeginBatch();
  SceneObject& object = world.KeptObject(kObjectName, Build);
  world.EndBatch();
  return object;
}
