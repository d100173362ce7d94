#pragma once
// The game's one-argument callback. An empty callback is simply not called.

#include <functional>

template <class T>
using callback = std::function<void(T)>;
