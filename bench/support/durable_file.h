#pragma once
// The classic crash-safe way to replace a file, the baseline the store's flush is measured
// against: write a temporary file, fsync it, rename it over the old one, fsync the folder (without
// the last step the rename itself may be lost in a crash).

#include <string>

// Replaces <dir>/<name> with `bytes`; false if any step failed.
bool WriteFileDurably(const std::string& dir, const std::string& name, const std::string& bytes);
