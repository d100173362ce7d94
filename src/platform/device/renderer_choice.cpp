/*
 * Settles the renderer by a run of checks where the first match wins: an explicit choice, then
 * environment hints of software drawing, then the GPU device nodes. The window system also runs
 * IsSoftwareRasteriser on the created renderer's GL name, since a device node does not prove that
 * OpenGL uses it.
 */
#include "platform/device/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/log.h"

namespace {
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Linux lists every GPU under /dev/dri; without one, OpenGL can only be a CPU rasteriser.
bool GpuDeviceSeen() {
#if defined(__linux__) && !defined(__ANDROID__)
  // With an error code, a missing /dev/dri yields an empty range instead of an exception, and the
  // answer is false.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return false;
#else
  return true;
#endif
}
}  // namespace

// Searches anywhere in the name, as drivers append details to it. An empty name matches nothing,
// so an unset GALLIUM_DRIVER or a renderer without OpenGL does not count as software.
bool IsSoftwareRasteriser(const std::string& glRendererName) {
  const std::string name = Lower(glRendererName);
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
    if (name.find(rasteriser) != std::string::npos) return true;
  }
  return false;
}

RendererChoice ChooseRenderer(const std::string& forced) {
  const std::string wanted = Lower(forced.empty() ? Environment("HEXPOP_RENDERER") : forced);
  if (wanted == "software") return {RendererKind::kSoftware, "forced", true};
  if (wanted == "accelerated") return {RendererKind::kAccelerated, "forced", true};
  // An unknown value only warns and falls through, so forced stays false.
  if (!wanted.empty())
    debug::LogWarning("unknown renderer \"" + wanted +
                      "\" (software or accelerated); choosing by the machine");
  if (Lower(Environment("SDL_RENDER_DRIVER")) == "software") {
    return {RendererKind::kSoftware, "SDL_RENDER_DRIVER=software"};
  }
  if (Environment("LIBGL_ALWAYS_SOFTWARE") == "1" ||
      IsSoftwareRasteriser(Environment("GALLIUM_DRIVER"))) {
    return {RendererKind::kSoftware, "software OpenGL asked for"};
  }
  if (!GpuDeviceSeen()) return {RendererKind::kSoftware, "no GPU device"};
  return {RendererKind::kAccelerated, "GPU device present"};
}
