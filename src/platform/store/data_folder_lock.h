#pragma once
// One running game per data folder. Two games on one folder each keep the record in memory and
// save it whole, so the last to save wins and the other's progress is lost (both win a level,
// both show the coins, the store holds one payout). The lock is advisory, on the file
// <folder>/hexpop.lock, and held while the object lives; the system lets go of it when the
// process ends, killed or not, so a crash never leaves the folder locked. (In a browser the page
// keeps one tab playing at a time and there is no lock file.)

#include <memory>
#include <string>

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "hexpop.lock";

  // The lock of `folder`, or nothing when another game holds it (the reason in `error`). A folder
  // where no lock file can be made (read-only) gives a lock that holds nothing: the store then
  // runs without saving anyway.
  static std::unique_ptr<DataFolderLock> Take(const std::string& folder, std::string& error);

  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};
