/*
 * Plays a source's own clip and its one-shots through the audio system while keeping its own
 * account of the play position. That position is the seconds counted up to a mark plus the clock
 * time since, so it does not depend on a mixer channel. Play notes the clip and the loop setting
 * as it starts, so later changes to either leave the running clip's reckoning alone.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"

namespace {
int NextGroupTag() {
  static int last = 0;
  return ++last;
}
}  // namespace

AudioSource::AudioSource() : groupTag_(NextGroupTag()) {
  if (AudioSystem* audio = AudioSystem::current()) audio->Register(*this);
}

AudioSource::~AudioSource() {
  if (!system_) return;
  system_->HaltGroup(groupTag_);
  system_->Unregister(*this);
}

void AudioSource::OnDestroy() {
  Stop();
}

double AudioSource::Clock() const {
  return system_ ? system_->clock() : 0;
}

double AudioSource::PlayedSeconds() const {
  // Marked at 2 s when the clock read 10, the position is 5 s at clock 13; while paused it stays
  // at 2 s.
  return positionAtMark_ + (running() ? Clock() - markClock_ : 0);
}

bool AudioSource::finished() const {
  // playingClip_ is null until the first Play, so isPlaying and time test playing_ before they ask
  // this.
  return !playingLooped_ && PlayedSeconds() >= playingClip_->length();
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
  if (clip && system_) system_->StartClip(*this, clip->chunk(), false);
}

void AudioSource::volume(float value) {
  volume_ = std::clamp(value, 0.0f, 1.0f);
  if (system_) system_->SetGroupVolume(groupTag_, mixedVolume());
}

void AudioSource::mixLevel(float value) {
  mixLevel_ = std::clamp(value, 0.0f, 1.0f);
  if (system_) system_->SetGroupVolume(groupTag_, mixedVolume());
}

void AudioSource::HaltMainChannel() {
  // The channel may have passed to another play since, so it is halted only while the play id is
  // still ours.
  if (system_ && system_->IsCurrentPlay(mainChannel_, mainPlayId_))
    system_->HaltChannel(mainChannel_);
  mainChannel_ = -1;
}

void AudioSource::Play() {
  // UnPause releases the whole group, so the old clip is halted first; one-shots that were held go
  // on.
  HaltMainChannel();
  if (paused_) UnPause();
  playing_ = clip_ != nullptr;
  if (!playing_) return;
  playingClip_ = clip_;
  playingLooped_ = loop_;
  positionAtMark_ = 0;
  markClock_ = Clock();
  StartMainChannel();
}

void AudioSource::StartMainChannel() {
  if (!system_) return;
  mainChannel_ = playingClip_->streamed()
                     ? system_->StartMusic(*this, playingClip_->music(), playingLooped_)
                     : system_->StartClip(*this, playingClip_->chunk(), playingLooped_);
  // With no channel the clip is silent, but playing_ is set and the position runs on.
  if (mainChannel_ != -1) mainPlayId_ = system_->playIdOf(mainChannel_);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  positionAtMark_ = 0;
  mainChannel_ = -1;
  if (system_) system_->HaltGroup(groupTag_);
}

void AudioSource::Pause() {
  if (paused_) return;
  // Must come before paused_ is set, because PlayedSeconds adds the time since the mark only while
  // the source is running.
  positionAtMark_ = PlayedSeconds();
  paused_ = true;
  if (system_) system_->SetGroupPaused(groupTag_, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  // Counting starts again from now, which leaves out the time spent paused.
  markClock_ = Clock();
  if (system_) system_->SetGroupPaused(groupTag_, false);
}

bool AudioSource::isPlaying() const {
  return running() && !finished();
}

float AudioSource::time() const {
  if (!playing_ || finished()) return 0;
  const double played = PlayedSeconds();
  const double length = playingClip_->length();
  // A looping clip of 4 s is at 1 s after 9 s played; the length check keeps fmod from dividing by
  // 0.
  return static_cast<float>(playingLooped_ && length > 0 ? std::fmod(played, length) : played);
}
