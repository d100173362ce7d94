#include "platform/audio/music_stream.h"

#include <SDL_mixer.h>

#include "platform/audio/vorbis_music.h"

namespace {
// Any other stream: SDL_mixer's own player, which converts what the device does not take.
class MixerMusic : public MusicStream {
 public:
  explicit MixerMusic(Mix_Music* music) : music_(music) {}
  ~MixerMusic() override { Mix_FreeMusic(music_); }

  bool Play(bool looped, int volume, std::string& error) override {
    HaltAny();
    Mix_VolumeMusic(volume);
    if (Mix_PlayMusic(music_, looped ? -1 : 1) == 0) return true;
    error = Mix_GetError();
    return false;
  }
  void Pause(bool paused) override {
    if (paused) {
      Mix_PauseMusic();
    } else {
      Mix_ResumeMusic();
    }
  }
  void Volume(int volume) override { Mix_VolumeMusic(volume); }

 private:
  Mix_Music* music_;
};
}  // namespace

std::unique_ptr<MusicStream> MusicStream::Open(const std::string& path, std::string& error) {
#ifdef HEXPOP_VORBISFILE
  if (auto vorbis = VorbisMusic::Open(path)) return vorbis;
#endif
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (!music) {
    error = Mix_GetError();
    return nullptr;
  }
  return std::make_unique<MixerMusic>(music);
}

void MusicStream::HaltAny() {
  // Unhooking waits for the mixer's thread to leave a hooked stream.
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltMusic();
}
