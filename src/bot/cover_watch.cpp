/*
 * Compares each frame with the one before to tell whether input or play got past a cover. OnPress
 * notes a press during the frame, and AfterFrame then reports it or goes on to the other checks.
 * These need a cover that was already shown the frame before, so a shot fired in the frame a cover
 * first appears is no failure.
 */
#include "bot/cover_watch.h"

#include <algorithm>
#include <utility>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/ui_tree.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"

namespace {
// Ads drawn over everything (the banner) take their own taps whatever is shown.
constexpr const char* kBannerCanvas = "AdStandInBanner";

// Walks up the parents, since the object hit may lie deep inside the banner's canvas.
bool InsideBanner(const SceneObject& object) {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    if (at->object().name() == kBannerCanvas) return true;
  }
  return false;
}

bool WasShown(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The covers of `now` that were already shown the frame before.
std::vector<covers::Cover> Standing(const std::vector<covers::Cover>& now,
                                    const std::vector<std::string>& before) {
  std::vector<covers::Cover> standing;
  for (const covers::Cover& cover : now) {
    if (WasShown(before, cover.name)) standing.push_back(cover);
  }
  return standing;
}
}  // namespace

void CoverWatch::OnPress(Vec2 at) {
  const std::vector<covers::Cover> shown = covers::Shown();
  // The first press that went through is kept until AfterFrame takes it.
  if (shown.empty() || pressThrough_) return;
  const SceneObject* hit = ui_tree::HitTest(ui_tree::Collect(), at);
  const SceneObject& top = *shown.back().object;
  if (!hit || covers::Inside(*hit, top) || InsideBanner(*hit)) return;
  pressThrough_ = "a press at " + std::to_string(static_cast<int>(at.x)) + "," +
                  std::to_string(static_cast<int>(at.y)) + " reached " + hit->name() + " under " +
                  shown.back().name;
}

std::optional<std::string> CoverWatch::AfterFrame() {
  const std::vector<covers::Cover> now = covers::Shown();
  std::optional<std::string> failure = std::exchange(pressThrough_, std::nullopt);
  if (!failure) failure = CheckUnder(now);
  std::vector<std::string> names;
  for (const covers::Cover& cover : now) {
    if (!WasShown(lastShown_, cover.name)) ++opened_;
    names.push_back(cover.name);
  }
  // Replaced last, because CheckUnder and the count of opened covers compare with the previous
  // frame's names.
  lastShown_ = std::move(names);
  return failure;
}

std::optional<std::string> CoverWatch::CheckUnder(const std::vector<covers::Cover>& now) {
  // Shots and boosters are read even when no cover stands, so their history stays current.
  // Otherwise a bullet already in flight could look newly fired once a cover stands.
  const bool launched = ShotLaunched();
  const int boosters = BoostersLeft();
  // The last count is -1 when there was no record, so going from -1 to 5 is no spending, but 5 to
  // 4 is.
  const bool spent = lastBoosters_ >= 0 && boosters < lastBoosters_;
  lastBoosters_ = boosters;
  const std::vector<covers::Cover> standing = Standing(now, lastShown_);
  if (standing.empty()) return std::nullopt;
  const std::string under = " under " + covers::Names(standing);
  if (launched) return "a shot was fired" + under;
  if (spent) return "a booster was spent" + under;
  // A new cover opens on top of the standing ones, never beneath them.
  for (size_t i = 0; i + 1 < now.size(); ++i) {
    // With PausePopup standing, the order ShopPanel, PausePopup fails, while PausePopup, ShopPanel
    // passes.
    if (!WasShown(lastShown_, now[i].name))
      return now[i].name + " opened beneath " + now.back().name;
  }
  const bool adOnTop = now.back().adCard;
  if (adOnTop && GameplayControl::instance && Time::timeScale() > 0) return "play runs on" + under;
  return std::nullopt;
}

bool CoverWatch::ShotLaunched() {
  const GameplayControl* board = GameplayControl::instance;
  BulletBall* bullet = board ? board->currentBulletBall.get() : nullptr;
  const bool moving = bullet && bullet->rig2D && bullet->rig2D->velocity().Length() > 0;
  // A launch is the change from still to moving in the same bullet. A bullet first seen already
  // moving does not count.
  const bool launched = bullet && bullet == lastBullet_.get() && moving && !lastBulletMoving_;
  lastBullet_ = bullet;
  lastBulletMoving_ = moving;
  return launched;
}

int CoverWatch::BoostersLeft() const {
  const auto& record = GameManager::dataSave;
  return record ? record->numItemElectric + record->numItemBomb + record->numItemColor : -1;
}
