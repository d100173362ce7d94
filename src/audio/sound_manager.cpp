/*
 * Plays clips on three sources through a table built on waking, and keeps the two switches in step
 * with what is heard. AS_SOUND and AS_MUSIC are muted by volume 0, not stopped, while
 * AS_SOUND_VOLUME is gated by isSoundOn because each call overwrites its volume. The sources and
 * ListAudio must be set before Awake for the table and the stored switches to take effect there.
 */
#include "audio/sound_manager.h"

#include <string>

#include "audio/audio_switches.h"
#include "game_data/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace {
// Flips one switch and the volume of its source; returns the sprite of the new state.
const Sprite* Toggle(bool& isOn, AudioSource* source, const std::array<const Sprite*, 2>& sprites) {
  isOn = !isOn;
  if (source) source->volume(isOn ? 1.0f : 0.0f);
  return sprites[isOn ? 1 : 0];
}
}  // namespace

void SoundManager::Awake() {
  if (instance && instance.get() != this) {
    debug::Log("a second sound manager removes itself");
    // A duplicate leaves before it takes over `instance` or is kept across loads.
    world().Destroy(object());
    return;
  }
  instance = this;
  object().KeepAcrossLoads();
  BuildAudioDic();
  ApplySwitches(AudioSwitches::Load());
}

// The switches as the player left them at the last run.
void SoundManager::ApplySwitches(const AudioSwitches& switches) {
  isSoundOn = switches.sound;
  isMusicOn = switches.music;
  if (AS_SOUND) AS_SOUND->volume(isSoundOn ? 1.0f : 0.0f);
  if (AS_MUSIC) AS_MUSIC->volume(isMusicOn ? 1.0f : 0.0f);
}

void SoundManager::SaveSwitches() const {
  // The braces fill the fields in order, sound first; both are bools, so a swap would still
  // compile.
  AudioSwitches{isSoundOn, isMusicOn}.Save();
}

void SoundManager::OnDestroy() {
  // A duplicate being destroyed fails this test, so the first manager stays reachable.
  if (instance == this) instance.reset();
}

void SoundManager::BuildAudioDic() {
  AudioDic.clear();
  for (const AudioStruct& entry : ListAudio) AudioDic.try_emplace(entry.type, entry.clip);
}

const AudioClip* SoundManager::ClipOf(AudioClipType type) const {
  const auto it = AudioDic.find(type);
  if (it != AudioDic.end()) return it->second;
  debug::LogWarning("no clip for " + std::string(AudioClipTypeName(type)));
  return nullptr;
}

void SoundManager::PlaySound(AudioClipType type) {
  if (AS_SOUND) AS_SOUND->PlayOneShot(ClipOf(type));
}

void SoundManager::PlaySoundVolume(AudioClipType type, float volume) {
  if (!isSoundOn || !AS_SOUND_VOLUME) return;
  AS_SOUND_VOLUME->volume(volume);
  AS_SOUND_VOLUME->PlayOneShot(ClipOf(type));
}

void SoundManager::PlayMusic(AudioClipType type) {
  if (!AS_MUSIC) return;
  AS_MUSIC->clip(ClipOf(type));
  AS_MUSIC->Play();
}

const Sprite* SoundManager::ChangeSoundStatus() {
  // Toggle flips isSoundOn by reference, so the save that follows stores the new state.
  const Sprite* shown = Toggle(isSoundOn, AS_SOUND.get(), soundSprites);
  SaveSwitches();
  return shown;
}

const Sprite* SoundManager::ChangeMusicStatus() {
  const Sprite* shown = Toggle(isMusicOn, AS_MUSIC.get(), musicSprites);
  SaveSwitches();
  return shown;
}

const Sprite* SoundManager::GetSoundStatus() const {
  return soundSprites[isSoundOn ? 1 : 0];
}
const Sprite* SoundManager::GetMusicStatus() const {
  return musicSprites[isMusicOn ? 1 : 0];
}

RoutineId SoundManager::EnableWatchVideo() {
  return StartRoutine(WaitThenEnableWatchVideo());
}
RoutineId SoundManager::NextVideoCountDown() {
  return StartRoutine(CountDownVideoTimer());
}

Routine SoundManager::WaitThenEnableWatchVideo() {
  co_await WaitForSecondsRealtime(static_cast<float>(GameManager::maxTimeShowVideo));
  GameManager::isShowWatchVideo = true;
}

Routine SoundManager::CountDownVideoTimer() {
  while (GameManager::showWatchVideoTimer > 0) {
    // Counting comes before waiting: from 3 the timer goes to 2 at once, then 1 and 0 a second
    // apart. A start at 0 changes nothing.
    --GameManager::showWatchVideoTimer;
    co_await WaitForSecondsRealtime(1);
  }
}
