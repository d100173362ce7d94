#pragma once
// The standard coroutine types. A standard library that still ships them only as experimental
// (libc++ 13, the WebAssembly build's) gets them brought into std under their standard names.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
