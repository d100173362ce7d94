/*
 * Keeps one clip per resolved path in a cache and opens its sound only when it is needed.
 * Construction reads the length and settles between stream and samples; chunk() or music() then
 * fills decoded_ on first use, provided the audio device is open. LoadArrivedFiles tries again for
 * clips that could not be read, and CloseStreams drops the streams, after which music() can open
 * them anew.
 */
#include "platform/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <unordered_map>

#include "platform/audio/audio_file_length.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/music_stream.h"
#include "platform/base/log.h"
#include "platform/store/paths.h"

// The opened sound of a clip, either a chunk or a stream. One with both empty marks an attempt
// that failed.
struct AudioClip::Decoded {
  Mix_Chunk* chunk = nullptr;
  std::unique_ptr<MusicStream> music;
  ~Decoded() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

namespace {
// The map holds the clips by pointer, so a clip keeps its address when the map grows.
std::unordered_map<std::string, std::unique_ptr<AudioClip>>& Cache() {
  static std::unordered_map<std::string, std::unique_ptr<AudioClip>> cache;
  return cache;
}
}  // namespace

const AudioClip* AudioClip::Load(const std::string& assetPath, Playback playback) {
  const std::string path = Paths::Asset(assetPath);
  auto& cache = Cache();
  // A clip whose file could not be read is cached too, so callers share the object that
  // LoadArrivedFiles may fill in later.
  if (auto found = cache.find(path); found != cache.end()) return found->second.get();
  std::unique_ptr<AudioClip> clip(new AudioClip(path, playback));
  return cache.emplace(path, std::move(clip)).first->second.get();
}

AudioClip::AudioClip(std::string path, Playback playback)
    : path_(std::move(path)), playback_(playback) {
  ReadHeader(true);
}

bool AudioClip::ReadHeader(bool logFailure) {
  std::string error;
  const auto length = AudioFileLength(path_, error);
  if (!length) {
    if (logFailure)
      debug::LogError("cannot load the audio clip " + path_ + ": " + error + "; it stays silent");
    return false;
  }
  // Reached only once a length was read, so a failed attempt leaves the clip silent and open to
  // another try.
  length_ = *length;
  loaded_ = true;
  streamed_ =
      playback_ == Playback::kByFormat ? path_.ends_with(".ogg") : playback_ == Playback::kStreamed;
  return true;
}

// Defined here because deleting decoded_ needs the complete Decoded type.
AudioClip::~AudioClip() = default;

void* AudioClip::chunk() const {
  const AudioSystem* audio = AudioSystem::current();
  if (!loaded_ || streamed_ || !audio || !audio->deviceOpen()) return nullptr;
  if (!decoded_) {
    // Decoded once; a clip the mixer cannot decode stays silent (an empty Decoded).
    decoded_ = std::make_unique<Decoded>();
    decoded_->chunk = Mix_LoadWAV(path_.c_str());
    if (!decoded_->chunk)
      debug::LogError("cannot decode the audio clip " + path_ + ": " + Mix_GetError());
  }
  return decoded_->chunk;
}

MusicStream* AudioClip::music() const {
  const AudioSystem* audio = AudioSystem::current();
  if (!loaded_ || !streamed_ || !audio || !audio->deviceOpen()) return nullptr;
  // After a failure the empty Decoded stays, so the file is not opened and logged again at each
  // play until CloseStreams resets it.
  if (!decoded_) {
    decoded_ = std::make_unique<Decoded>();
    std::string error;
    decoded_->music = MusicStream::Open(path_, error);
    if (!decoded_->music) debug::LogError("cannot open the audio stream " + path_ + ": " + error);
  }
  return decoded_->music.get();
}

bool AudioClip::LoadArrivedFiles() {
  bool arrived = false;
  for (auto& [path, clip] : Cache()) {
    // The constructor has already logged the first failure, so retries stay quiet.
    if (!clip->loaded_ && clip->ReadHeader(false)) {
      debug::Log("audio clip " + path + " arrived");
      arrived = true;
    }
  }
  return arrived;
}

void AudioClip::CloseStreams() {
  for (auto& [path, clip] : Cache()) {
    if (clip->streamed_) clip->decoded_.reset();
  }
}
