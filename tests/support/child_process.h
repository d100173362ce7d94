#pragma once
// A child process that never returns into the test: it runs a body, then ends without any cleanup,
// as a killed game would (nothing is closed, flushed or committed on the way out).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/log.h"

template <class Body>
pid_t Fork(Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    debug::SetLogSink(nullptr);
    body();
    _exit(0);
  }
  return pid;
}

// Waits for the child to end; its wait status.
inline int AwaitChild(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

inline void Kill(pid_t pid) {
  kill(pid, SIGKILL);
  AwaitChild(pid);
}
