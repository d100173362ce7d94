/*
 * Threads watches into a doubly linked list headed in the transform, so joining and leaving take
 * constant time and no allocation.
 */
#include "platform/core/transform_watch.h"

#include "platform/core/transform.h"

TransformWatch::TransformWatch(TransformWatch&& other) noexcept {
  if (!other.transform_) return;
  // Joins before the other leaves, since Stop clears the pointers read here.
  Watch(*other.transform_, *other.listener_);
  other.Stop();
}

void TransformWatch::Watch(const Transform& transform, TransformListener& listener) {
  Stop();
  transform_ = &transform;
  listener_ = &listener;
  next_ = transform.watches_;
  if (next_) next_->previous_ = this;
  transform.watches_ = this;
}

void TransformWatch::Stop() {
  if (!transform_) return;
  if (previous_) {
    previous_->next_ = next_;
  } else {
    // Without a previous watch this one is the head, so the transform itself must point past it.
    transform_->watches_ = next_;
  }
  if (next_) next_->previous_ = previous_;
  transform_ = nullptr;
  listener_ = nullptr;
  previous_ = next_ = nullptr;
}
