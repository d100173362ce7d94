#pragma once
// Files may not grow past a size, as on a full disk.

#include <signal.h>
#include <sys/resource.h>

// While one lives, a write that would go past `bytes` is cut short and the next fails with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t oldHandler_;
};

// For a child process that never returns into the test: from now on a write that begins at or past
// `bytes` ends the process (SIGXFSZ, no core file), as a game killed in the middle of a save; one
// that begins before it and would go past is cut short.
inline void DieOnWritingPast(rlim_t bytes) {
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  signal(SIGXFSZ, SIG_DFL);
  rlimit limited{};
  getrlimit(RLIMIT_FSIZE, &limited);
  limited.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limited);
}
