#pragma once
// Writes small SVG files into a test's own asset folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// A filled square `size` px wide in the given colour (e.g. "#ff0000").
inline std::string SquareSvg(int size, const std::string& colour) {
  const std::string s = std::to_string(size);
  return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s +
         "\" height=\"" + s + "\" viewBox=\"0 0 " + s + " " + s + "\"><rect width=\"" + s +
         "\" height=\"" + s + "\" fill=\"" + colour + "\"/></svg>\n";
}

// A fresh asset folder for one test, named after it.
inline std::string FreshAssetDir() {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "hexpop_render" /
                                    info->test_suite_name() / info->name();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}
