/*
 * Decodes Ogg Vorbis in blocks and mixes them into the device's buffer from a hook that runs on
 * the mixer's thread. The bytes of block_ from read_ up to filled_ are decoded but not yet played;
 * MixInto uses them up and calls Refill for more. At volume 0 PassOver only moves the position,
 * and CatchUp seeks there once sound is wanted again. While hooked, everything but the atomic
 * pause flag and volume belongs to the mixer's thread, so Play unhooks before it resets them.
 */
#include "platform/audio/vorbis_music.h"

#ifdef HEXPOP_VORBISFILE
#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>

struct VorbisMusic::File {
  OggVorbis_File vorbis{};
  // Closes the file as well, since ov_fopen hands it over to the decoder.
  ~File() { ov_clear(&vorbis); }
};

std::unique_ptr<VorbisMusic> VorbisMusic::Open(const std::string& path) {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // Mix_QuerySpec gives 0 while no device is open.
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS) return nullptr;
  auto file = std::make_unique<File>();
  // A failed open leaves the file cleared (ov_clear again is harmless).
  if (ov_fopen(path.c_str(), &file->vorbis) != 0) return nullptr;
  const vorbis_info* info = ov_info(&file->vorbis, -1);
  // One logical stream of the device's rate and channels: nothing to convert.
  if (!info || ov_streams(&file->vorbis) != 1 || info->rate != frequency ||
      info->channels != channels) {
    return nullptr;
  }
  // The constructor is private, out of reach of std::make_unique.
  return std::unique_ptr<VorbisMusic>(new VorbisMusic(std::move(file)));
}

VorbisMusic::VorbisMusic(std::unique_ptr<File> file)
    : file_(std::move(file)), block_(kBlockBytes) {}

VorbisMusic::~VorbisMusic() {
  // Another stream may hold the slot by now, so only its own hook is removed, and that before
  // file_ and block_ go.
  if (Mix_GetMusicHookData() == this) Mix_HookMusic(nullptr, nullptr);
}

bool VorbisMusic::Play(bool looped, int volume, std::string& error) {
  // Unhooked, the mixer's thread no longer reads the stream, so it can start over.
  HaltAny();
  if (ov_pcm_seek(&file_->vorbis, 0) != 0) {
    error = "cannot seek to the start of the stream";
    return false;
  }
  looped_ = looped;
  // What was decoded earlier belongs to the old position. All of this is set before the hook goes
  // in, as the mixer's thread may call at once.
  filled_ = read_ = 0;
  unheardBytes_ = 0;
  paused_ = false;
  volume_ = volume;
  Mix_HookMusic([](void* self, Uint8* stream,
                   int bytes) { static_cast<VorbisMusic*>(self)->MixInto(stream, bytes); },
                this);
  return true;
}

void VorbisMusic::MixInto(unsigned char* stream, int bytes) {
  if (paused_) return;
  // Read once, so a change from the game's thread cannot fall in the middle of a buffer.
  const int volume = volume_;
  if (volume == 0) return PassOver(bytes);
  if (unheardBytes_ > 0) CatchUp();
  while (bytes > 0) {
    if (read_ == filled_ && !Refill()) return;
    const int count = std::min(bytes, filled_ - read_);
    SDL_MixAudioFormat(stream, block_.data() + read_, AUDIO_S16SYS, static_cast<Uint32>(count),
                       volume);
    stream += count;
    bytes -= count;
    read_ += count;
  }
}

// With 1000 bytes left in the block and 4096 asked for, 1000 come off the block and 3096 are
// counted.
void VorbisMusic::PassOver(int bytes) {
  const int fromBlock = std::min(bytes, filled_ - read_);
  read_ += fromBlock;
  unheardBytes_ += bytes - fromBlock;
}

void VorbisMusic::CatchUp() {
  constexpr int kFrameBytes = 4;
  const ogg_int64_t total = ov_pcm_total(&file_->vorbis, -1);
  // The decoder stands at the end of the block, and bytes are counted only once the block is used
  // up, so the sum is the true position. Of 1000000 frames, at 990000 with 80000 bytes (20000
  // frames) unheard, a looped stream goes on at 10000 and one played once stops at 1000000.
  ogg_int64_t target = ov_pcm_tell(&file_->vorbis) + unheardBytes_ / kFrameBytes;
  unheardBytes_ = 0;
  filled_ = read_ = 0;
  if (total <= 0) return;
  // A stream played once that would have ended stays at its end.
  target = looped_ ? target % total : std::min(target, total);
  ov_pcm_seek(&file_->vorbis, target);
}

// ov_read often returns less than asked, so the loop runs until the block is full. A looped stream
// wraps inside the block, leaving no gap: one of 20000 bytes fills the 65000 with three rounds and
// 5000 bytes of a fourth.
bool VorbisMusic::Refill() {
  filled_ = read_ = 0;
  constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  constexpr int kSampleBytes = 2;
  constexpr int kSigned = 1;
  bool startedOver = false;
  while (filled_ < kBlockBytes) {
    int section = 0;
    const long got = ov_read(&file_->vorbis, reinterpret_cast<char*>(block_.data() + filled_),
                             kBlockBytes - filled_, kBigEndian, kSampleBytes, kSigned, &section);
    if (got > 0) {
      filled_ += static_cast<int>(got);
      startedOver = false;
      continue;
    }
    // At the end a looped stream starts over (once: an empty stream does not spin).
    if (got == 0 && looped_ && !startedOver && ov_pcm_seek(&file_->vorbis, 0) == 0) {
      startedOver = true;
      continue;
    }
    break;
  }
  return filled_ > 0;
}
#endif
