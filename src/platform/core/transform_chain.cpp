/*
 * Record copies each local pose and transform pointer along the path, and Check compares the
 * copies with the live values, link by link from the bottom up. Clearing the links also ends their
 * watches.
 */
#include "platform/core/transform_chain.h"

#include "platform/core/transform.h"

void TransformChain::Record(const Transform& from, const Transform* upTo,
                            TransformListener* listener) {
  links_.clear();
  top_ = upTo;
  for (const Transform* t = &from; t && t != upTo; t = t->parent()) {
    links_.push_back({t, t->localPosition(), t->localRotation(), t->localScale(), {}});
  }
  if (!listener) return;
  // Watched once the list stands: a watch moved with a growing list would be watched again.
  for (Link& link : links_) link.watch.Watch(*link.transform, *listener);
}

TransformChain::Change TransformChain::Check() const {
  Change change = Change::kNone;
  for (size_t i = 0; i < links_.size(); ++i) {
    const Link& link = links_[i];
    // Each link's parent should be the next link; the last one's should be the transform the
    // recording stopped at.
    const Transform* expectedParent = i + 1 < links_.size() ? links_[i + 1].transform : top_;
    if (link.transform->parent() != expectedParent) return Change::kLinks;
    if (link.transform->localPosition() != link.localPosition ||
        link.transform->localRotation() != link.localRotation ||
        link.transform->localScale() != link.localScale) {
      // No early return here: a link further up may have a new parent, and kLinks outranks kPose.
      change = Change::kPose;
    }
  }
  return change;
}

void TransformChain::Clear() {
  links_.clear();
  top_ = nullptr;
}
