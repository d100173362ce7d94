#pragma once
// An Ogg Vorbis stream decoded here and fed to the mixer's music slot: decoded ahead in blocks of
// about a third of a second, while SDL_mixer's own player decodes each device buffer (23 ms) as
// it is asked for. Waking the decoder for so little costs about 2.5 times the CPU, as it starts
// cold each time. The samples are the same: the same decoder (libvorbisfile's ov_read, 16-bit),
// scaled by the same volume mix. At volume 0 (the music switched off) nothing is decoded: the
// stream only counts the bytes it would have played, and seeks past them once it is heard again,
// so it goes on where it would have been.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/music_stream.h"

class VorbisMusic : public MusicStream {
 public:
  // Opens `path` when it is Ogg Vorbis of the device's rate and channels with 16-bit samples;
  // nullptr otherwise (the caller falls back to the mixer's player).
  static std::unique_ptr<VorbisMusic> Open(const std::string& path);
  ~VorbisMusic() override;

  bool Play(bool looped, int volume, std::string& error) override;
  void Pause(bool paused) override { paused_ = paused; }
  void Volume(int volume) override { volume_ = volume; }
  bool decodedAhead() const override { return true; }

  // Bytes decoded ahead at once: 16250 frames, about 0.37 s of 44.1 kHz stereo. Not a multiple
  // of the device's buffer (1024 frames), so blocks end inside a buffer as well as at its end.
  static constexpr int kBlockBytes = 16250 * 4;

 private:
  struct File;
  explicit VorbisMusic(std::unique_ptr<File> file);
  // Mixes the next `bytes` of the stream into `stream` (the mixer's thread, through its hook).
  void MixInto(unsigned char* stream, int bytes);
  // Decodes the next block; false at the end of a stream played once (or a read that fails).
  bool Refill();
  // Passes over `bytes` of the stream unheard: from the block decoded ahead, then by counting.
  void PassOver(int bytes);
  // Seeks past the bytes counted while unheard (wrapping round a looped stream).
  void CatchUp();

  std::unique_ptr<File> file_;
  std::vector<unsigned char> block_;
  int filled_ = 0;
  int read_ = 0;
  bool looped_ = false;
  long long unheardBytes_ = 0;  // passed over beyond the block decoded ahead
  // Changed by the game while the mixer's thread reads them.
  std::atomic<bool> paused_{false};
  std::atomic<int> volume_{128};
};
