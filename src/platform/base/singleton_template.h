#pragma once
// A lazily created single instance of a plain (non-scene) class:
//   class WWWRequest : public SingletonTemplate<WWWRequest> { ... };
//   WWWRequest::Instance().Something();
// The instance is made with T's default constructor on first use and lives until the program ends.

#include <memory>

template <class T>
class SingletonTemplate {
 public:
  static T& Instance() {
    if (!m_instance) m_instance = std::make_unique<T>();
    return *m_instance;
  }

 protected:
  SingletonTemplate() = default;

 private:
  static inline std::unique_ptr<T> m_instance;
};
