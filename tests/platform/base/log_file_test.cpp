/*
 * Checks where log lines go: the file takes all three levels, while the terminal can be held to
 * warnings and errors. The settings outlive a test, so the first one puts them back before it
 * compares.
 */
#include "platform/base/log_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/log.h"
#include "support/scratch_folder.h"

namespace {
std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogFileTest, TheFileGetsEveryLineTheTerminalOnlyWarningsAndErrors) {
  ScratchFolder folder;
  const std::string path = (folder.path() / "game.log").string();
  ASSERT_TRUE(debug::SetLogFile(path));
  debug::SetTerminalShowsEverything(false);
  testing::internal::CaptureStderr();
  debug::Log("save record loaded");
  debug::LogWarning("no sound device");
  debug::LogError("cannot load image");
  const std::string terminal = testing::internal::GetCapturedStderr();
  // The capture has ended by here, so the line logged below, with the terminal showing everything
  // again, stays out of the comparison.
  debug::SetTerminalShowsEverything(true);
  debug::SetLogFile("");
  debug::Log("after the file is closed");
  EXPECT_EQ(Read(path), "save record loaded\nwarning: no sound device\nerror: cannot load image\n");
  EXPECT_EQ(terminal, "warning: no sound device\nerror: cannot load image\n");
}

TEST(LogFileTest, AFileThatCannotBeOpenedIsReported) {
  ScratchFolder folder;
  // The parent folders are missing and SetLogFile does not make them.
  EXPECT_FALSE(debug::SetLogFile((folder.path() / "no/such/folder/game.log").string()));
  debug::LogWarning("the log goes on without a file");
  EXPECT_TRUE(debug::SetLogFile(""));
}
}  // namespace
