#pragma once
// A component that plays audio clips. It has one clip of its own (`clip`, started by Play) and
// can layer any number of one-shot clips over it (PlayOneShot). Its volume applies to every clip
// playing on it, also those already playing.
//
// With no audio device (headless, or the device failed to open) nothing is heard, but the source
// keeps the same state: volume, clip, loop, paused, and a play position that advances with real
// time while playing, so "the music goes on where it was" holds in both cases.

#include <cstdint>

#include "platform/core/component.h"

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  // Plays `clip` once, over whatever this source is playing. nullptr does nothing.
  void PlayOneShot(const AudioClip* clip);

  const AudioClip* clip() const { return clip_; }
  // Sets the clip that Play starts; a playing clip goes on until Play or Stop.
  void clip(const AudioClip* value) { clip_ = value; }
  // Whether Play repeats the clip; read when Play is called.
  bool loop() const { return loop_; }
  void loop(bool value) { loop_ = value; }
  // 0 (silent) to 1 (full); values outside are clamped.
  float volume() const { return volume_; }
  void volume(float value);
  // This source's level in the mix, like a fader on a mixing desk: what is heard is volume x
  // mixLevel, so a game can keep music under its effects while its switches still set volume
  // to 0 or 1. 0 to 1, clamped; 1 by default.
  float mixLevel() const { return mixLevel_; }
  void mixLevel(float value);
  float mixedVolume() const { return volume_ * mixLevel_; }
  // At most this many copies of one clip play at once as one-shots on this source; a further
  // copy stops the oldest one. 0 (the default) sets no limit.
  int maxCopiesOfOneClip() const { return maxCopiesOfOneClip_; }
  void maxCopiesOfOneClip(int value) { maxCopiesOfOneClip_ = value > 0 ? value : 0; }

  // Starts the clip from its beginning, replacing the clip this source was playing (one-shots go
  // on). Also ends a pause.
  void Play();
  // Stops the clip and every one-shot on this source.
  void Stop();
  // Holds everything playing on this source where it is; UnPause goes on from there.
  void Pause();
  void UnPause();

  // The source's own clip is playing: started, not stopped, not paused, and (unless looping)
  // not yet at its end. One-shots do not count.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the source's own clip (wraps while looping; 0 when stopped).
  float time() const;

  void OnDestroy() override;

 private:
  friend class AudioSystem;
  double Clock() const;
  // Seconds the own clip has played, up to now.
  double PlayedSeconds() const;
  bool running() const { return playing_ && !paused_; }
  bool finished() const;
  void HaltMainChannel();
  // Starts the playing clip on a channel (the stream, for a streamed clip).
  void StartMainChannel();

  AudioSystem* system_ = nullptr;  // the system this source plays through, if any

  const AudioClip* clip_ = nullptr;
  const AudioClip* playingClip_ = nullptr;
  bool loop_ = false;
  bool playingLooped_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float volume_ = 1;
  float mixLevel_ = 1;
  int maxCopiesOfOneClip_ = 0;
  double positionAtMark_ = 0;  // seconds played before markClock_
  double markClock_ = 0;       // audio clock when the position was last frozen
  int groupTag_;               // mixer channel group of this source
  int mainChannel_ = -1;       // mixer channel of the own clip, -1 when none
  uint64_t mainPlayId_ = 0;    // which play on that channel is ours
};
