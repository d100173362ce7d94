/*
 * Checks who may hold a data folder: a second DataFolderLock::Take on a held folder returns null
 * and names the folder in its error text, and the folder is free again once the holder drops its
 * lock or its process is killed. Scratch folders keep the tests apart from real data, and a child
 * process plays the game that dies.
 */
#include "platform/store/data_folder_lock.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "support/waiting_child.h"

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
  EXPECT_NE(DataFolderLock::Take(other.path().string(), error), nullptr)
      << "another folder is free";
  first.reset();
  EXPECT_NE(DataFolderLock::Take(folder.path().string(), error), nullptr)
      << "free once the game ends";
}

TEST(DataFolderLockTest, AKilledGameLetsGoOfItsFolder) {
  ScratchFolder folder;
  std::unique_ptr<DataFolderLock> childsLock;  // taken in the child only, kept until it is killed
  WaitingChild child([&] {
    std::string error;
    childsLock = DataFolderLock::Take(folder.path().string(), error);
    return childsLock ? '1' : '0';
  });
  ASSERT_EQ(child.ready(), '1');
  std::string error;
  EXPECT_EQ(DataFolderLock::Take(folder.path().string(), error), nullptr)
      << "held by the running game";
  child.Kill();
  EXPECT_NE(DataFolderLock::Take(folder.path().string(), error), nullptr) << error;
}

TEST(DataFolderLockTest, AFolderWithoutRoomForALockDoesNotStopTheGame) {
  ScratchFolder folder;
  std::string error;
  // Nothing creates this folder, yet Take must hand back a lock object, since null stands for a
  // folder that another game holds.
  EXPECT_NE(DataFolderLock::Take((folder.path() / "missing").string(), error), nullptr);
}
}  // namespace
