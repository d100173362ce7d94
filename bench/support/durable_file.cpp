/*
 * Replaces a file through a temporary sibling, carrying one success flag through the steps.
 */
#include "support/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

bool WriteFileDurably(const std::string& dir, const std::string& name, const std::string& bytes) {
  const std::string target = dir + "/" + name;
  const std::string temp = target + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  // Here ok comes first, so after a failed step the old target stays untouched, whereas fsync and
  // close above run regardless.
  ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd < 0) return false;
  ok = ::fsync(dirFd) == 0 && ok;
  ::close(dirFd);
  return ok;
}
