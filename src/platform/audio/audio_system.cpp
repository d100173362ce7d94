/*
 * Hands each play of a clip to a mixer channel and the music to the mixer's single music slot. The
 * table channels_ runs parallel to the mixer's channels and records the group, play id and chunk
 * each was last given. Play ids only go up, so a source holding an old channel number can tell
 * that the channel has passed to another sound. Pausing works in two layers, a flag for all audio
 * and one per source, and a sound is heard only when neither is set. Without a device the starts
 * return -1, while the clock and the source list carry on.
 */
#include "platform/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/music_stream.h"
#include "platform/base/log.h"
#include "platform/core/time.h"

namespace {
AudioSystem* g_current = nullptr;

// One fixed output format, so clips decoded for one device stay valid for the next one.
constexpr int kFrequency = 44100;
constexpr Uint16 kFormat = AUDIO_S16SYS;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kInitialMixerChannels = 8;

// The flag lasts for the whole process, so a second engine or a repeated OpenDevice adds no
// further line.
void LogSilentOnce(const std::string& reason) {
  static bool logged = false;
  if (logged) return;
  logged = true;
  debug::LogWarning("no sound device (" + reason + "); the game runs silent");
}

// Maps 0 to 1 onto the mixer's 0 to 128, rounding to the nearest step: 0.5 gives 64 and 0.3 (38.4)
// gives 38.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

AudioSystem::AudioSystem(bool openDevice) {
  g_current = this;
  if (openDevice) OpenDevice();
}

AudioSystem::~AudioSystem() {
  // A source may outlive the system, so its back pointer is cleared before it could dangle.
  for (AudioSource* source : sources_) source->system_ = nullptr;
  if (deviceOpen_) {
    // Playback stops and the streams close while the mixer is still open; the SDL subsystem,
    // started first, goes last.
    MusicStream::HaltAny();
    AudioClip::CloseStreams();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::current() {
  return g_current;
}

bool AudioSystem::OpenDevice() {
  if (deviceOpen_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogSilentOnce(SDL_GetError());
    return false;
  }
  // The final 0 permits no change of format: SDL converts for the hardware, so the constants above
  // hold on whatever device opens.
  if (Mix_OpenAudioDevice(kFrequency, kFormat, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
    LogSilentOnce(Mix_GetError());
    // Balances the init above, so a later attempt starts from the same state.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  // Index i here is mixer channel i, so the table and the mixer's channel count must change
  // together, as they do in FreeChannel.
  channels_.assign(kInitialMixerChannels, Channel{});
  Mix_AllocateChannels(kInitialMixerChannels);
  deviceOpen_ = true;
  if (allPaused_) Mix_Pause(-1);
  return true;
}

void AudioSystem::PauseAll(bool paused) {
  if (paused == allPaused_) return;
  allPaused_ = paused;
  if (!deviceOpen_) return;
  if (paused) {
    Mix_Pause(-1);
    if (playingMusic_) playingMusic_->Pause(true);
    return;
  }
  // Resuming goes group by group rather than through Mix_Resume(-1), which would also wake sources
  // paused on their own. allPaused_ is already false here; SetGroupPaused ignores a resume while
  // it is true.
  for (const AudioSource* source : sources_) {
    if (!source->isPaused()) SetGroupPaused(source->groupTag_, false);
  }
}

void AudioSystem::FilesArrived() {
  if (!AudioClip::LoadArrivedFiles()) return;
  for (AudioSource* source : sources_) {
    // Looks for sources that count as playing but have no channel, as when StartClip got no chunk
    // and returned -1.
    if (!source->playing_ || source->finished() || source->mainChannel_ != -1) continue;
    source->StartMainChannel();
    // StartClip only heeds the pause of all audio, so a source paused on its own has to be
    // silenced here.
    if (source->paused_ || allPaused_) SetGroupPaused(source->groupTag_, true);
  }
}

#ifdef __EMSCRIPTEN__
// The page calls this once it has written a late file (the music) into the asset folder.
extern "C" EMSCRIPTEN_KEEPALIVE void hexpop_audio_files_arrived() {
  if (AudioSystem* audio = AudioSystem::current()) audio->FilesArrived();
}
#endif

void AudioSystem::BeginFrame() {
  if (!allPaused_) clock_ += Time::unscaledDeltaTime();
}

void AudioSystem::Register(AudioSource& source) {
  // The list holds plain pointers, so a source has to unregister before it is destroyed.
  sources_.push_back(&source);
  source.system_ = this;
}

void AudioSystem::Unregister(AudioSource& source) {
  std::erase(sources_, &source);
  source.system_ = nullptr;
}

int AudioSystem::StartClip(const AudioSource& source, void* chunk, bool looped) {
  if (!deviceOpen_ || !chunk) return -1;
  // Looped clips are not limited, and a limit of 0 means none. Room is made before FreeChannel
  // looks, so the channel just halted can be used again.
  if (!looped && source.maxCopiesOfOneClip() > 0) {
    MakeRoomForCopy(source.groupTag_, chunk, source.maxCopiesOfOneClip());
  }
  const int channel = FreeChannel();
  channels_[channel] = Channel{source.groupTag_, ++lastPlayId_, chunk};
  Mix_GroupChannel(channel, source.groupTag_);
  // Set before the start, or the sound could begin at the volume of the channel's previous one.
  Mix_Volume(channel, MixerVolume(source.mixedVolume()));
  if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(chunk), looped ? -1 : 0) < 0) {
    debug::LogError(std::string("cannot play an audio clip: ") + Mix_GetError());
    return -1;
  }
  if (allPaused_) Mix_Pause(channel);
  return channel;
}

int AudioSystem::StartMusic(const AudioSource& source, MusicStream* music, bool looped) {
  if (!deviceOpen_ || !music) return -1;
  music_ = Channel{source.groupTag_, ++lastPlayId_};
  playingMusic_ = music;
  std::string error;
  if (!music->Play(looped, MixerVolume(source.mixedVolume()), error)) {
    debug::LogError("cannot play an audio stream: " + error);
    // Both kinds of stream halt the music slot before trying to start, so after a failure the
    // earlier music is silent too and the record must be empty.
    music_ = {};
    playingMusic_ = nullptr;
    return -1;
  }
  if (allPaused_) music->Pause(true);
  return kMusicChannel;
}

// Channel numbers are reused: if play 5 ran on channel 2 and play 9 took it over, (2, 5) is no
// longer current. The range check also turns away -1.
bool AudioSystem::IsCurrentPlay(int channel, uint64_t playId) const {
  if (channel == kMusicChannel) return music_.groupTag != 0 && music_.playId == playId;
  return channel >= 0 && channel < static_cast<int>(channels_.size()) &&
         channels_[channel].playId == playId;
}

void AudioSystem::SetGroupVolume(int groupTag, float volume) const {
  if (!deviceOpen_) return;
  if (music_.groupTag == groupTag && playingMusic_) playingMusic_->Volume(MixerVolume(volume));
  // The mixer has no volume per group, so each channel of the group gets it.
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].groupTag == groupTag) Mix_Volume(static_cast<int>(i), MixerVolume(volume));
  }
}

// A resume asked for while all audio is paused does nothing here; PauseAll(false) later wakes the
// groups whose sources are not paused.
void AudioSystem::SetGroupPaused(int groupTag, bool paused) const {
  if (!deviceOpen_) return;
  if (music_.groupTag == groupTag && playingMusic_) {
    if (paused) {
      playingMusic_->Pause(true);
    } else if (!allPaused_) {
      playingMusic_->Pause(false);
    }
  }
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].groupTag != groupTag) continue;
    if (paused) {
      Mix_Pause(static_cast<int>(i));
    } else if (!allPaused_) {
      Mix_Resume(static_cast<int>(i));
    }
  }
}

void AudioSystem::HaltChannel(int channel) {
  if (!deviceOpen_) return;
  if (channel == kMusicChannel) {
    MusicStream::HaltAny();
    music_ = {};
    playingMusic_ = nullptr;
  } else if (channel >= 0) {
    // The check for 0 or more matters: to the mixer -1 means every channel, while here it means
    // the source has none.
    Mix_HaltChannel(channel);
  }
}

void AudioSystem::HaltGroup(int groupTag) {
  if (!deviceOpen_) return;
  if (music_.groupTag == groupTag) HaltChannel(kMusicChannel);
  Mix_HaltGroup(groupTag);
}

// When all channels are busy the table doubles and the first new one is returned: with 8 playing
// it grows to 16 and gives 8.
int AudioSystem::FreeChannel() {
  for (size_t i = 0; i < channels_.size(); ++i) {
    // Paused channels count as playing, so a paused sound keeps its channel.
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  }
  const int first = static_cast<int>(channels_.size());
  channels_.resize(channels_.size() * 2);
  Mix_AllocateChannels(static_cast<int>(channels_.size()));
  return first;
}

// The lowest play id marks the oldest copy. With a limit of 3 and plays 4, 7 and 9 running, play 4
// is halted and the new copy makes three again. The limit must be above 0, or with no copies
// running -1 would reach Mix_HaltChannel and stop every channel.
void AudioSystem::MakeRoomForCopy(int groupTag, const void* chunk, int limit) {
  int copies = 0;
  int oldest = -1;
  for (size_t i = 0; i < channels_.size(); ++i) {
    const Channel& channel = channels_[i];
    if (channel.groupTag != groupTag || channel.chunk != chunk ||
        !Mix_Playing(static_cast<int>(i))) {
      continue;
    }
    ++copies;
    if (oldest < 0 || channel.playId < channels_[static_cast<size_t>(oldest)].playId) {
      oldest = static_cast<int>(i);
    }
  }
  if (copies >= limit) Mix_HaltChannel(oldest);
}
