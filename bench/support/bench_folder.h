#pragma once
// Where benchmarks write: a folder of this process under $HEXPOP_BENCH_DIR (point it at the disk
// to measure on) or else under the temporary folder, removed when the program ends. The folder
// and its file system (fsync costs depend on it) are printed with the benchmark context.

#include <filesystem>
#include <string>

// A fresh, empty subfolder `name` of the benchmark folder.
std::filesystem::path BenchFolder(const std::string& name);
