#pragma once
// Puts Paths::assetDir and Paths::dataDir back as they were when it was made; a member of every
// fixture that changes them, so no test leaves its folders to the next.

#include <string>

#include "platform/store/paths.h"

class SavedPaths {
 public:
  SavedPaths() : assetDir_(Paths::assetDir()), dataDir_(Paths::dataDir()) {}
  ~SavedPaths() {
    Paths::assetDir(assetDir_);
    Paths::dataDir(dataDir_);
  }
  SavedPaths(const SavedPaths&) = delete;
  SavedPaths& operator=(const SavedPaths&) = delete;

 private:
  std::string assetDir_;
  std::string dataDir_;
};
