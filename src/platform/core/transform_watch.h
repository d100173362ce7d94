#pragma once
// A watch on one transform: its listener hears at once of every change of the transform's local
// position, rotation or scale or of its parent (setting a value it already holds is no change).
// Whoever keeps something worked out from a transform (a collider's shape on its body) can so
// learn which transforms moved instead of comparing every one of them every step.
//
// A listener must not add or remove watches while it hears of a change. A watch leaves its
// transform when it is destroyed or stopped; a transform that goes first drops its watches.

class Transform;

class TransformListener {
 public:
  virtual void OnTransformChanged() = 0;

 protected:
  ~TransformListener() = default;
};

class TransformWatch {
 public:
  TransformWatch() = default;
  TransformWatch(const TransformWatch&) = delete;
  TransformWatch& operator=(const TransformWatch&) = delete;
  // A moved watch watches what the other did; the other watches nothing.
  TransformWatch(TransformWatch&& other) noexcept;
  TransformWatch& operator=(TransformWatch&& other) = delete;
  ~TransformWatch() { Stop(); }

  // Watching leaves the transform as it is, so a const one can be watched.
  void Watch(const Transform& transform, TransformListener& listener);
  void Stop();
  bool watching() const { return transform_ != nullptr; }

 private:
  friend class Transform;
  const Transform* transform_ = nullptr;
  TransformListener* listener_ = nullptr;
  TransformWatch* previous_ = nullptr;
  TransformWatch* next_ = nullptr;
};
