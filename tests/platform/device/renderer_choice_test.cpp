/*
 * Checks how the renderer is chosen: by the option, then the environment variable, then the
 * machine itself, with CPU rasterisers recognised by name.
 */
#include "platform/device/renderer_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
TEST(RendererChoiceTest, CpuRasterisersAreToldFromGpus) {
  for (const char* name :
       {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa swrast"}) {
    EXPECT_TRUE(IsSoftwareRasteriser(name)) << name;
  }
  // An empty name counts as a GPU, so a missing name alone does not select software.
  for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060",
                           "Adreno (TM) 640", ""}) {
    EXPECT_FALSE(IsSoftwareRasteriser(name)) << name;
  }
}

TEST(RendererChoiceTest, TheOptionWinsOverTheEnvironmentAndBothOverTheMachine) {
  setenv("HEXPOP_RENDERER", "software", 1);
  EXPECT_EQ(ChooseRenderer("").kind, RendererKind::kSoftware);
  EXPECT_EQ(ChooseRenderer("accelerated").kind, RendererKind::kAccelerated);
  setenv("HEXPOP_RENDERER", "accelerated", 1);
  EXPECT_EQ(ChooseRenderer("").kind, RendererKind::kAccelerated);
  EXPECT_EQ(ChooseRenderer("software").kind, RendererKind::kSoftware);
  EXPECT_TRUE(ChooseRenderer("software").forced);
  // Left set, the variable would still outrank the machine in the checks below.
  unsetenv("HEXPOP_RENDERER");
  // SDL told to render in software (as the tests are) is honoured without a GL context.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  EXPECT_EQ(ChooseRenderer("").kind, RendererKind::kSoftware);
  // Software came from SDL's setting, not from the option, so the choice is not marked as forced.
  EXPECT_FALSE(ChooseRenderer("").forced);
}
}  // namespace
