#include "bot/player_model.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;

// A person with the aim dots in view aims to about a degree on a straight shot; off a wall, where
// the dots bend once and the rest of the path is a guess, to about two. It takes a lesser shot
// about one time in seven and thinks of the swap button every other turn, and then only for a
// clearly better ball.
constexpr PlayerModel::Habits kCasual{.aimSpreadDegrees = 1.0f,
                                      .wallSpreadDegrees = 2.0f,
                                      .secondBestChance = 0.10f,
                                      .thirdBestChance = 0.05f,
                                      .swapLookChance = 0.5f,
                                      .swapGain = 300};
}  // namespace

PlayerModel PlayerModel::Expert() {
  return PlayerModel("expert", Habits{}, 1);
}

PlayerModel PlayerModel::Casual(uint32_t seed) {
  return PlayerModel("casual", kCasual, seed);
}

std::optional<PlayerModel> PlayerModel::Named(const std::string& name, uint32_t seed) {
  if (name == "expert") return Expert();
  if (name == "casual") return Casual(seed);
  return std::nullopt;
}

bool PlayerModel::Chance(float p) {
  if (p <= 0) return false;
  return std::uniform_real_distribution<float>(0, 1)(random_) < p;
}

const ShotPlanner::Plan* PlayerModel::Choose(const std::vector<ShotPlanner::Plan>& ranked) {
  if (ranked.empty()) return nullptr;
  size_t pick = 0;
  if (Chance(habits_.secondBestChance + habits_.thirdBestChance)) {
    pick = Chance(habits_.thirdBestChance / (habits_.secondBestChance + habits_.thirdBestChance))
               ? 2
               : 1;
  }
  return &ranked[std::min(pick, ranked.size() - 1)];
}

Vec3 PlayerModel::PointerFor(const ShotPlanner::Plan& plan) {
  const float spread = plan.offWall ? habits_.wallSpreadDegrees : habits_.aimSpreadDegrees;
  if (spread <= 0) return plan.pointer;
  const float angle = plan.angle + std::normal_distribution<float>(0, spread * kPi / 180)(random_);
  return ShotPlanner::PointerFor({std::cos(angle), std::sin(angle)}).value_or(plan.pointer);
}

bool PlayerModel::Swaps(std::optional<int> now, int next) {
  if (!Chance(habits_.swapLookChance)) return false;
  return !now || next >= *now + habits_.swapGain;
}
