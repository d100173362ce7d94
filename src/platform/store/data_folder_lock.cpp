#include "platform/store/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::string& folder,
                                                     std::string& error) {
#ifdef __EMSCRIPTEN__
  // The page lets one tab play at a time itself; a lock file would only be copied to IndexedDB.
  (void)folder;
  (void)error;
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
#endif
  const std::string path = folder + "/" + kFileName;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    if (!held) return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
    error = "another game is running with the data folder " + folder +
            "; one game per player: close it first";
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);  // closing the file lets go of the lock
}
