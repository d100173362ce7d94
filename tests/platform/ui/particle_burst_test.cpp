/*
 * Checks which clock moves a particle burst and how its particles spread. The fixture stops game
 * time for the whole test, so movement during ui.Frame() can come from real time alone, while
 * Advance() moves the burst by a given number of seconds. MakeBurst() sets up and starts the
 * burst, and MeanDistance() condenses the particle offsets into one number to compare.
 */
#include "platform/ui/particle_burst.h"

#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "support/ui_fixture.h"

namespace {

class ParticleBurstTest : public ::testing::Test {
 protected:
  // The time scale is static and outlives the fixture, so the destructor sets it back to 1 for the
  // tests that follow.
  ParticleBurstTest() { Time::timeScale(0); }
  ~ParticleBurstTest() override { Time::timeScale(1); }

  ParticleBurst& MakeBurst(ParticleClock clock) {
    SceneObject& object = ui.engine().world().CreateObject("burst");
    object.transform().position({1, 2, 0});
    auto& burst = object.AddComponent<ParticleBurst>();
    burst.clock(clock);
    burst.count(8);
    burst.particleLifetime(0.5f);
    burst.seed(7);
    burst.Play();
    return burst;
  }

  static float MeanDistance(const ParticleBurst& burst) {
    float sum = 0;
    for (const auto& p : burst.particles()) sum += p.offset.Length();
    return burst.particles().empty() ? 0 : sum / static_cast<float>(burst.particles().size());
  }

  UiFixture ui;
};

TEST_F(ParticleBurstTest, ByDefaultItMovesOnRealTimeWhileTheGameIsPaused) {
  ParticleBurst& burst = MakeBurst(ParticleClock::kRealTime);
  ASSERT_EQ(burst.particles().size(), 8u);
  for (int i = 0; i < 6; ++i) ui.Frame(0.02f);
  EXPECT_NEAR(burst.particles().front().age, 0.12f, 1e-4f);
  EXPECT_GT(MeanDistance(burst), 0.1f);
  EXPECT_LT(burst.ColorOf(burst.particles().front()).a, 1) << "fading as it ages";
  // With the six frames before, this makes 36 x 0.02 = 0.72 s, well past the 0.5 s lifetime.
  for (int i = 0; i < 30; ++i) ui.Frame(0.02f);
  EXPECT_FALSE(burst.isPlaying()) << "every particle's life is over after 0.6 s";
}

TEST_F(ParticleBurstTest, OnGameTimeItStandsStillWhilePausedButAdvanceMovesIt) {
  ParticleBurst& burst = MakeBurst(ParticleClock::kGameTime);
  for (int i = 0; i < 6; ++i) ui.Frame(0.02f);
  // The object stands at (1, 2, 0), so exactly 0 also shows that offsets are not measured from the
  // world origin.
  EXPECT_EQ(MeanDistance(burst), 0);

  burst.Advance(0.1f);
  EXPECT_NEAR(burst.particles().front().age, 0.1f, 1e-6f);
  EXPECT_GT(MeanDistance(burst), 0.05f);
}

TEST_F(ParticleBurstTest, ParticlesFlyOutInEveryDirection) {
  ParticleBurst& burst = MakeBurst(ParticleClock::kManual);
  burst.Advance(0.1f);
  int left = 0, right = 0, up = 0, down = 0;
  for (const auto& p : burst.particles()) {
    // A particle counts once sideways and once vertically, so eight particles can satisfy all four
    // minimums.
    left += p.offset.x < 0;
    right += p.offset.x > 0;
    down += p.offset.y < 0;
    up += p.offset.y > 0;
  }
  EXPECT_GE(left, 2);
  EXPECT_GE(right, 2);
  EXPECT_GE(up, 2);
  EXPECT_GE(down, 2);
}

}  // namespace
