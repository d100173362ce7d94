#pragma once
// Which renderer the window draws with. A real GPU gets SDL's accelerated renderer; a machine
// whose only OpenGL is a CPU rasteriser (llvmpipe, softpipe, swrast) gets SDL's plain software
// renderer on the window surface, with no GL context at all: the CPU rasteriser costs far more
// than drawing the few changed pixels directly. Used only inside the platform layer.

#include <string>

enum class RendererKind { kAccelerated, kSoftware };

struct RendererChoice {
  RendererKind kind = RendererKind::kAccelerated;
  std::string reason;  // for the log line
  // Asked for by the option or the environment: kept even on a CPU rasteriser.
  bool forced = false;
};

// `forced` ("software", "accelerated"; else the HEXPOP_RENDERER environment variable) wins;
// otherwise the software path where no GPU device or only a software GL driver is to be seen.
RendererChoice ChooseRenderer(const std::string& forced);
// Whether an OpenGL renderer name (GL_RENDERER) is a CPU rasteriser.
bool IsSoftwareRasteriser(const std::string& glRendererName);
