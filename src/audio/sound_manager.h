#pragma once
// The game's one audio player: the music track and every sound effect, the sound and music
// switches with the sprites their buttons show, and the two real-time timers of the free-video
// offer. Lives for the whole run; reached through SoundManager::instance.

#include <array>
#include <map>
#include <vector>

#include "audio/audio_clip_type.h"
#include "platform/base/handle.h"
#include "platform/core/component.h"

class AudioClip;
struct AudioSwitches;
class AudioSource;
class Sprite;

struct AudioStruct {
  AudioClipType type = AudioClipType::AC_BOMB;
  const AudioClip* clip = nullptr;
};

class SoundManager : public Component {
 public:
  // The run's manager; empty once it is destroyed.
  static inline Handle<SoundManager> instance;

  Handle<AudioSource> AS_MUSIC;         // the music track
  Handle<AudioSource> AS_SOUND;         // effects at the source's own volume
  Handle<AudioSource> AS_SOUND_VOLUME;  // effects at a volume given per call
  // Index 0 is shown on a button while its switch is off, index 1 while it is on.
  std::array<const Sprite*, 2> soundSprites{};
  std::array<const Sprite*, 2> musicSprites{};
  bool isSoundOn = true;
  bool isMusicOn = true;
  // The clips, set up with the scene; the first entry for a type wins.
  std::vector<AudioStruct> ListAudio;
  std::map<AudioClipType, const AudioClip*> AudioDic;

  // Plays the clip once on AS_SOUND over whatever it plays (silent while sound is off, as the
  // source's volume is then 0).
  void PlaySound(AudioClipType type);
  // While sound is on: sets AS_SOUND_VOLUME's volume and plays the clip once on it. While sound
  // is off: nothing.
  void PlaySoundVolume(AudioClipType type, float volume);
  // Makes the clip AS_MUSIC's and starts it from the beginning.
  void PlayMusic(AudioClipType type);

  // Flip a switch (muting or restoring its source), keep both switches for the next start and
  // return the sprite for its new state.
  const Sprite* ChangeSoundStatus();
  const Sprite* ChangeMusicStatus();
  const Sprite* GetSoundStatus() const;
  const Sprite* GetMusicStatus() const;

  // Both start a routine on this component and return it.
  // After GameManager::maxTimeShowVideo real seconds, allows the free video again.
  RoutineId EnableWatchVideo();
  // Counts GameManager::showWatchVideoTimer down to 0, one per real second, the first at once.
  RoutineId NextVideoCountDown();

  void Awake() override;
  void OnDestroy() override;

 private:
  void ApplySwitches(const AudioSwitches& switches);
  // Keeps both switches for the next start (under their own key, apart from the save record).
  void SaveSwitches() const;
  void BuildAudioDic();
  // The clip of the type, or nullptr (logged) when the list gave none.
  const AudioClip* ClipOf(AudioClipType type) const;
  Routine WaitThenEnableWatchVideo();
  Routine CountDownVideoTimer();
};
