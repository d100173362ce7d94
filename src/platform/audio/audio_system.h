#pragma once
// The audio backend: opens the sound device (SDL_mixer), hands out mixer channels to audio
// sources as they need them and keeps the audio clock (real seconds, stopped while all audio is
// paused). With no device every source still runs on the clock, silently.

#include <cstdint>
#include <vector>

#include "platform/core/engine_system.h"

class AudioSource;
class MusicStream;

class AudioSystem : public EngineSystem {
 public:
  // Opens the device when `openDevice` is true; on failure logs once and runs silent.
  explicit AudioSystem(bool openDevice);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The system of the running engine, or nullptr.
  static AudioSystem* current();

  // Opens the device now (also in a headless engine, e.g. with SDL_AUDIODRIVER=disk).
  bool OpenDevice();
  bool deviceOpen() const { return deviceOpen_; }

  // Pauses (true) or resumes (false) all audio, e.g. while the app is in the background. Sources
  // paused on their own stay paused.
  void PauseAll(bool paused);
  bool allPaused() const { return allPaused_; }

  // Loads the clips whose files have arrived since they were first asked for (AudioClip::
  // LoadArrivedFiles); a source playing one of them starts hearing it.
  void FilesArrived();

  // Real seconds of audio time so far; stands still while all audio is paused.
  double clock() const { return clock_; }

  void BeginFrame() override;

 private:
  friend class AudioSource;
  struct Channel {
    int groupTag = 0;
    uint64_t playId = 0;
    const void* chunk = nullptr;  // what the channel was last given to play
  };

  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  // Starts `chunk` on a free channel of `source`'s group; returns the channel or -1.
  int StartClip(const AudioSource& source, void* chunk, bool looped);
  // Starts the stream `music` for `source` (one stream plays at a time: it replaces any other);
  // returns kMusicChannel, or -1.
  int StartMusic(const AudioSource& source, MusicStream* music, bool looped);
  // The channel number standing for the one music stream.
  static constexpr int kMusicChannel = -2;
  bool IsCurrentPlay(int channel, uint64_t playId) const;
  uint64_t playIdOf(int channel) const {
    return channel == kMusicChannel ? music_.playId : channels_[channel].playId;
  }
  void SetGroupVolume(int groupTag, float volume) const;
  void SetGroupPaused(int groupTag, bool paused) const;
  void HaltChannel(int channel);
  void HaltGroup(int groupTag);
  int FreeChannel();
  // Stops the oldest copy of `chunk` playing in the group once `limit` copies play there.
  void MakeRoomForCopy(int groupTag, const void* chunk, int limit);

  bool deviceOpen_ = false;
  bool allPaused_ = false;
  double clock_ = 0;
  uint64_t lastPlayId_ = 0;
  std::vector<Channel> channels_;
  Channel music_;  // the source group and play of the music stream (group 0: none)
  MusicStream* playingMusic_ = nullptr;  // the stream of music_
  std::vector<AudioSource*> sources_;
};
