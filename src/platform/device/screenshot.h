#pragma once
// Saves the last drawn frame as a PNG. Returns false (and logs why) when nothing can be saved.

#include <string>

bool SaveScreenshot(const std::string& path);
