/*
 * Writes no file: it logs a warning and returns false.
 */
#include "platform/screenshot.h"

#include "platform/log.h"

bool SaveScreenshot(const std::string& path) {
  debug::LogWarning("no renderer: screenshot not saved to " + path);
  return false;
}
