#pragma once
// A child process for tests of what survives a kill: it runs `body`, tells the test it is done
// and then waits, doing nothing more, until the test kills it (SIGKILL: no cleanup of any kind).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

class WaitingChild {
 public:
  // Returns once `body` has run in the child; `body` gives the byte the test reads from ready().
  template <class Body>
  explicit WaitingChild(Body body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      const char byte = body();
      (void)!write(pipeEnds[1], &byte, 1);
      for (;;) pause();
    }
    close(pipeEnds[1]);
    if (read(pipeEnds[0], &ready_, 1) != 1) ready_ = 0;
    close(pipeEnds[0]);
  }
  ~WaitingChild() { Kill(); }
  WaitingChild(const WaitingChild&) = delete;
  WaitingChild& operator=(const WaitingChild&) = delete;

  // What `body` gave; 0 when the child never got that far.
  char ready() const { return ready_; }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  char ready_ = 0;
};
