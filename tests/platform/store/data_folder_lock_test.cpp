#include "platform/store/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch_folder.h"

namespace {
TEST(DataFolderLockTest, OneGameAtATimeHoldsAFolder) {
  ScratchFolder folder;
  ScratchFolder other;
  std::string error;
  auto first = DataFolderLock::Take(folder.path().string(), error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(DataFolderLock::Take(folder.path().string(), error), nullptr);
  EXPECT_NE(error.find("another game is running with the data folder " + folder.path().string()),
            std::string::npos)
      << error;
  EXPECT_NE(DataFolderLock::Take(other.path().string(), error), nullptr) << "another folder is free";
  first.reset();
  EXPECT_NE(DataFolderLock::Take(folder.path().string(), error), nullptr) << "free once the game ends";
}

TEST(DataFolderLockTest, AKilledGameLetsGoOfItsFolder) {
  ScratchFolder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    std::string error;
    auto lock = DataFolderLock::Take(folder.path().string(), error);
    const char byte = lock ? 1 : 0;
    (void)!write(ready[1], &byte, 1);
    for (;;) pause();
  }
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  ASSERT_EQ(byte, 1);
  std::string error;
  EXPECT_EQ(DataFolderLock::Take(folder.path().string(), error), nullptr) << "held by the running game";
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_NE(DataFolderLock::Take(folder.path().string(), error), nullptr) << error;
}

TEST(DataFolderLockTest, AFolderWithoutRoomForALockDoesNotStopTheGame) {
  ScratchFolder folder;
  std::string error;
  EXPECT_NE(DataFolderLock::Take((folder.path() / "missing").string(), error), nullptr);
}
}  // namespace
