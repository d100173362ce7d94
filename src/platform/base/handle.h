#pragma once
// Weak handles: a field or routine that holds an object or component across frames holds a
// Handle, which reads as empty once its target has been destroyed.

#include <memory>

// Owned by every scene object and component; ends when the target is destroyed.
class Lifetime {
 public:
  std::weak_ptr<const char> Watch() const { return token_; }
  void End() { token_.reset(); }
  bool alive() const { return token_ != nullptr; }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: an empty handle reads like a null pointer
  Handle(T* target) {        // NOLINT: taking a handle of a live target is always safe
    if (target) {
      ptr_ = target;
      watch_ = target->lifetime().Watch();
    }
  }
  Handle(T& target) : Handle(&target) {}  // NOLINT

  // Converts a handle of a derived type into one of its base.
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return watch_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Handle(); }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const char> watch_;
};
