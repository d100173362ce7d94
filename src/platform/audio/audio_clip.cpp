#include "platform/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <unordered_map>

#include "platform/audio/audio_file_length.h"
#include "platform/audio/audio_system.h"
#include "platform/base/log.h"
#include "platform/store/paths.h"

struct AudioClip::Decoded {
  Mix_Chunk* chunk = nullptr;
  ~Decoded() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

namespace {
std::unordered_map<std::string, std::unique_ptr<AudioClip>>& Cache() {
  static std::unordered_map<std::string, std::unique_ptr<AudioClip>> cache;
  return cache;
}
}  // namespace

const AudioClip* AudioClip::Load(const std::string& assetPath) {
  const std::string path = Paths::Asset(assetPath);
  auto& cache = Cache();
  if (auto found = cache.find(path); found != cache.end()) return found->second.get();
  std::unique_ptr<AudioClip> clip(new AudioClip(path));
  // With a device open, decode now rather than in the middle of play.
  clip->chunk();
  return cache.emplace(path, std::move(clip)).first->second.get();
}

AudioClip::AudioClip(std::string path) : path_(std::move(path)) {
  std::string error;
  if (auto length = AudioFileLength(path_, error)) {
    length_ = *length;
    loaded_ = true;
  } else {
    debug::LogError("cannot load the audio clip " + path_ + ": " + error + "; it stays silent");
  }
}

AudioClip::~AudioClip() = default;

void* AudioClip::chunk() const {
  const AudioSystem* audio = AudioSystem::current();
  if (!loaded_ || !audio || !audio->deviceOpen()) return nullptr;
  if (!decoded_) {
    // Decoded once; a clip the mixer cannot decode stays silent (an empty Decoded).
    decoded_ = std::make_unique<Decoded>();
    decoded_->chunk = Mix_LoadWAV(path_.c_str());
    if (!decoded_->chunk) debug::LogError("cannot decode the audio clip " + path_ + ": " + Mix_GetError());
  }
  return decoded_->chunk;
}
