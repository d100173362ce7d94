#pragma once
// A virtual X server (Xvfb) of the test's own, on a free display, stopped when the object goes.
// Its name is empty when it did not start.

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "support/scratch_folder.h"

class VirtualXServer {
 public:
  explicit VirtualXServer(const ScratchFolder& folder) {
    const std::string displayFile = folder / "display";
    const std::string pidFile = folder / "pid";
    const std::string start = "Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>'" +
                              displayFile + "' >/dev/null 2>&1 & echo $! >'" + pidFile + "'";
    if (std::system(start.c_str()) != 0) return;
    std::ifstream(pidFile) >> pid_;
    for (int i = 0; i < 100 && name_.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      int number = -1;
      if (std::ifstream(displayFile) >> number) name_ = ":" + std::to_string(number);
    }
  }
  ~VirtualXServer() {
    if (pid_ > 0) kill(pid_, SIGTERM);
  }
  VirtualXServer(const VirtualXServer&) = delete;
  VirtualXServer& operator=(const VirtualXServer&) = delete;
  const std::string& name() const { return name_; }

 private:
  int pid_ = 0;
  std::string name_;
};
