#include "platform/raster/backdrop.h"

#include <algorithm>
#include <numeric>

void Backdrop::Track(const std::vector<size_t>& matches) {
  lastSteady_.swap(steady_);
  lastHeld_.swap(held_);
  steady_.resize(matches.size());
  held_.resize(matches.size());
  for (size_t i = 0; i < matches.size(); ++i) {
    const size_t before = matches[i];
    const bool same = before != DamageFinder::kUnmatched;
    steady_[i] = same ? std::min(lastSteady_[before] + 1, kSteadyFrames) : 0;
    held_[i] = same && lastHeld_[before];
  }
}

void Backdrop::TrackStill() {
  for (int& frames : steady_) frames = std::min(frames + 1, kSteadyFrames);
}

bool Backdrop::Update(const std::vector<DrawCommand>& frame) {
  const PixelRect screen{0, 0, target_->width(), target_->height()};
  Choose(frame);
  if (unavailable_ || !WorthKeeping(screen) || !Compose(screen)) {
    Drop();
    return false;
  }
  return true;
}

void Backdrop::Drop() {
  if (!composedScreen_.empty()) target_->ReleaseBackdrop();
  composedScreen_ = {};
  composed_.clear();
  std::fill(held_.begin(), held_.end(), false);
}

void Backdrop::Choose(const std::vector<DrawCommand>& frame) {
  chosen_.clear();
  leftOut_.clear();
  // Without its clear, the backdrop's pixels would depend on what was drawn before.
  const bool cleared = !frame.empty() && frame[0].kind == DrawCommand::Kind::kClear;
  // Calls the backdrop held at its last composing and holds still (carried over by Track), and
  // calls that join it now.
  size_t stillHeld = 0;
  size_t joining = 0;
  for (size_t i = 0; i < frame.size(); ++i) {
    const DrawCommand& call = frame[i];
    const bool touches = TouchesLeftOut(call.bounds);
    if (cleared && steady_[i] >= kSteadyFrames && !touches) {
      ++(held_[i] ? stillHeld : joining);
      held_[i] = true;
      chosen_.push_back(call);
      continue;
    }
    // Put out (or kept out) by a changed call under it: it waits before joining again.
    if (touches && (held_[i] || steady_[i] < 0)) steady_[i] = kSteadyFrames - kRejoinFrames;
    held_[i] = false;
    LeaveOut(call.bounds);
  }
  // What it holds are equal calls in the same order (Track carries only those): nothing to compare.
  sameAsComposed_ = joining == 0 && stillHeld == composed_.size();
}

bool Backdrop::TouchesLeftOut(const PixelRect& bounds) const {
  return std::any_of(leftOut_.begin(), leftOut_.end(),
                     [&](const PixelRect& rect) { return rect.Intersects(bounds); });
}

void Backdrop::LeaveOut(const PixelRect& bounds) {
  leftOut_.push_back(bounds);
  if (leftOut_.size() <= kMaxLeftOutRects) return;
  PixelRect all;
  for (const PixelRect& rect : leftOut_) all = all.Union(rect);
  leftOut_.assign(1, all);
}

bool Backdrop::WorthKeeping(const PixelRect& screen) const {
  if (chosen_.empty()) return false;
  const long long covered = std::accumulate(
      chosen_.begin() + 1, chosen_.end(), 0LL,
      [](long long sum, const DrawCommand& call) { return sum + call.bounds.area(); });
  return static_cast<double>(covered) > kWorthScreens * static_cast<double>(screen.area());
}

bool Backdrop::Compose(const PixelRect& screen) {
  if (composedScreen_ == screen) {
    if (sameAsComposed_) return true;
    stale_ = finder_.Find(composed_, chosen_, screen);
  } else {
    stale_.assign(1, screen);
  }
  if (stale_.empty()) return true;
  const DrawTarget::BackdropState state = target_->BeginBackdrop();
  if (state == DrawTarget::BackdropState::kUnavailable) {
    unavailable_ = true;
    return false;
  }
  // A backdrop made anew (or again at a new size) has no pixels worth keeping.
  if (state == DrawTarget::BackdropState::kNew) stale_.assign(1, screen);
  for (const PixelRect& rect : stale_) {
    DisplayList::PlayBack(chosen_, *target_, rect == screen ? nullptr : &rect);
    pixelsComposed_ += rect.area();
  }
  target_->EndBackdrop();
  composed_.swap(chosen_);
  composedScreen_ = screen;
  return true;
}
