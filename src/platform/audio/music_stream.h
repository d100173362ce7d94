#pragma once
// A streamed clip (the music) as the mixer plays it. The mixer has one slot for music, so
// starting a stream stops whichever played before. Used only inside the audio backend.

#include <memory>
#include <string>

class MusicStream {
 public:
  // Opens `path` for the open device: an Ogg Vorbis file in the device's own sample format is
  // decoded by VorbisMusic, anything else streams through SDL_mixer's own player. nullptr with
  // `error` set when the file cannot be opened.
  static std::unique_ptr<MusicStream> Open(const std::string& path, std::string& error);
  // Stops the stream playing in the mixer's music slot, whichever it is.
  static void HaltAny();

  MusicStream() = default;
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;
  virtual ~MusicStream() = default;

  // Starts from the beginning, once or looped, at `volume` (0 to 128, the mixer's scale); false
  // with `error` set when it cannot start.
  virtual bool Play(bool looped, int volume, std::string& error) = 0;
  // Silences (true) or resumes (false) the stream where it is.
  virtual void Pause(bool paused) = 0;
  virtual void Volume(int volume) = 0;
  // Whether the stream is decoded here ahead of the mixer (VorbisMusic) rather than by
  // SDL_mixer's player.
  virtual bool decodedAhead() const { return false; }
};
