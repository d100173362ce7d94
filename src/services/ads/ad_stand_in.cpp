/*
 * Draws the full-screen ad card and the banner strip from interface widgets and drives the card
 * from a per-frame update. ShowCard stores both callbacks, freezes the game and builds the
 * widgets; Update counts down and fires the first callback; CloseCard tears the card down and
 * reports whether the countdown had ended. The handle card_ is the sign that a card is open, and
 * these three methods test it before anything else. The banner has its own canvas and is hidden
 * rather than destroyed.
 */
#include "services/ads/ad_stand_in.h"

#include <cmath>
#include <utility>

#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/interface_order.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_kit.h"
#include "services/ads/ad_manager_video.h"
#include "services/ads/ads_banner.h"

namespace {
using namespace widget_kit;

// In front of the game's fades too, as an SDK's full-screen view is.
constexpr int kCardOrder = interface_order::kInFrontOfAll;
constexpr int kBannerOrder = 900;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kBackdrop{0.06f, 0.07f, 0.12f, 0.96f};
constexpr Color kTitleColour{1, 1, 1, 1};
constexpr Color kNoteColour{0.45f, 0.4f, 0.55f, 1};
constexpr Color kOfferColour{0.3f, 0.18f, 0.42f, 1};
constexpr Color kCountdownColour{0.9f, 0.45f, 0.05f, 1};
constexpr Color kBannerColour{0.12f, 0.2f, 0.38f, 1};
constexpr Vec2 kBannerSize{1080, AdsBanner::kReservedHeight};

const std::string& Title(AdStandIn::Card card) {
  switch (card) {
    case AdStandIn::Card::kInterstitial:
      return texts::Get("ad.interstitial");
    case AdStandIn::Card::kRewardedVideo:
      return texts::Get("ad.rewarded");
    case AdStandIn::Card::kVideo:
      break;
  }
  return texts::Get("ad.video");
}

SceneObject& NewCanvas(const char* name, SceneObject& host, int order) {
  SceneObject& canvas = SceneObject::Create(name, &host);
  canvas.AddComponent<Canvas>().sortingOrder(order);
  return canvas;
}
}  // namespace

AdStandIn& AdStandIn::Get() {
  SceneObject& host = World::current().KeptObject(
      kObjectName, [](SceneObject& object) { object.AddComponent<AdStandIn>(); });
  return *host.GetComponent<AdStandIn>();
}

bool AdStandIn::ShowCard(Card card, std::function<void()> onCountdownEnd,
                         std::function<void(bool)> onClosed) {
  // Refusing before any field is written leaves the open card's kind, countdown and callbacks
  // untouched.
  if (card_) return false;
  cardKind_ = card;
  remaining_ = kCountdownSeconds;
  countdownEnded_ = false;
  onCountdownEnd_ = std::move(onCountdownEnd);
  onClosed_ = std::move(onClosed);
  freeze_.Freeze();
  BuildCard(card);
  // Must follow BuildCard, which sets countdown_. With remaining_ at 3 the new card reads 3 at
  // once instead of staying blank until the next Update.
  ShowCountdown();
  return true;
}

void AdStandIn::BuildCard(Card card) {
  SceneObject& canvas = NewCanvas("AdStandInCard", object(), kCardOrder);
  // The handle names the canvas at the root of the card; it is the one object CloseCard destroys.
  card_ = canvas;
  CreateBackdrop("Backdrop", canvas, kBackdrop);
  SceneObject& panel = CreateWidget("Panel", canvas, kCentre, {}, {900, 1200});
  panel.AddComponent<Image>().sprite(UiArt("panel"));
  AddPlainLabel(CreateWidget("Title", panel, kCentre, {0, 505}, {860, 130}), Title(card), 72,
                kTitleColour);
  // Inside the panel's inner card, which is narrower than the panel.
  AddPlainLabel(CreateWidget("Note", panel, kCentre, {0, 300}, {760, 80}), texts::Get("ad.note"),
                40, kNoteColour);
  const bool rewarded = card == Card::kRewardedVideo;
  if (rewarded) {
    CreateWidget("Coin", panel, kCentre, {0, 120}, {180, 180})
        .AddComponent<Image>()
        .sprite(UiArt("coin"));
  }
  const std::string offer =
      rewarded ? texts::Format("ad.watch_to_end",
                               {{"coins", std::to_string(AdManagervideo::kRewardCoins)}})
               : texts::Get("ad.game_goes_on");
  AddPlainLabel(CreateWidget("Offer", panel, kCentre, {0, -40}, {860, 90}), offer, 46,
                kOfferColour);
  countdown_ = &AddPlainLabel(CreateWidget("Countdown", panel, kCentre, {0, -200}, {860, 120}), "",
                              72, kCountdownColour);
  SceneObject& close = CreateWidget("BClose", panel, kCentre, {0, -440}, {520, 150});
  // The button works from the start, so a player may close the card before the countdown ends.
  AddCaptionedButton(close, UiArt("button_wide"), texts::Get("ad.close"), [this] { CloseCard(); });
}

void AdStandIn::ShowCountdown() {
  if (!countdown_) return;
  const bool rewarded = cardKind_ == Card::kRewardedVideo;
  if (countdownEnded_) {
    countdown_->text(texts::Get(rewarded ? "ad.reward_earned" : "ad.over"));
    return;
  }
  // Rounds up, so 2.3 s left reads 3 and the last part of a second reads 1, not 0. Taking the
  // epsilon off first keeps a float remainder a hair above 2 from reading 3.
  const int seconds = static_cast<int>(std::ceil(remaining_ - Time::kEpsilon));
  countdown_->text(texts::Format(rewarded ? "ad.reward_in" : "ad.ends_in",
                                 {{"seconds", std::to_string(seconds)}}));
}

void AdStandIn::Update() {
  if (!card_) return;
  // A scene loaded under the card resumes its game: it waits for the card all the same.
  freeze_.Hold();
  Input::ConsumeBackKey();
  // The hold and the back key come before this return because a finished card stays open until its
  // button is pressed, and must keep the game still meanwhile.
  if (countdownEnded_) return;
  remaining_ -= Time::unscaledDeltaTime();
  if (remaining_ <= Time::kEpsilon) {
    // Set before the callback runs, so a callback that closes the card makes CloseCard report
    // true.
    countdownEnded_ = true;
    ShowCountdown();
    // Moved to a local so that the function outlives its own call even if it closes the card,
    // which clears the member.
    if (auto ended = std::move(onCountdownEnd_)) ended();
    return;
  }
  ShowCountdown();
}

void AdStandIn::CloseCard() {
  if (!card_) return;
  world().Destroy(*card_);
  card_.reset();
  countdown_.reset();
  // Closing early drops the countdown callback, so a reward not yet earned is not paid.
  onCountdownEnd_ = nullptr;
  freeze_.Release();
  // Runs last, with card_ empty and the freeze released, so the callback can open another card at
  // once. A close after 1 s of the 3 passes false.
  if (auto closed = std::move(onClosed_)) closed(countdownEnded_);
}

void AdStandIn::ShowBanner(BannerPosition position) {
  // Built on the first call only; later calls move the same strip and make it active again.
  if (!banner_) {
    SceneObject& canvas = NewCanvas("AdStandInBanner", object(), kBannerOrder);
    SceneObject& strip =
        CreateWidget("Strip", canvas, {0.5f, 0}, {0, kBannerSize.y / 2}, kBannerSize);
    auto& image = strip.AddComponent<Image>();
    image.color(kBannerColour);
    image.raycastTarget(true);
    AddPlainLabel(strip, texts::Get("ad.banner"), 48, kTitleColour);
    banner_ = strip;
  }
  auto* rect = banner_->GetComponent<UiRect>();
  const bool top = position == BannerPosition::TopCenter;
  rect->Anchor({0.5f, top ? 1.0f : 0.0f});
  // The offset moves the strip half its height inwards from the anchored edge: for a height of
  // 160, y is 80 at the bottom and -80 at the top.
  rect->anchoredPosition({0, (top ? -1 : 1) * kBannerSize.y / 2});
  banner_->SetActive(true);
}

void AdStandIn::HideBanner() {
  if (banner_) banner_->SetActive(false);
}

bool AdStandIn::bannerShown() const {
  return banner_ && banner_->activeSelf();
}

void AdStandIn::AfterRealSeconds(float seconds, std::weak_ptr<const char> alive,
                                 std::function<void()> then) {
  StartRoutine(RunAfter(seconds, std::move(alive), std::move(then)));
}

// The routine belongs to this component, not to the caller, who may be deleted during the wait;
// hence `alive` is tested after it. The parameters are taken by value because the coroutine needs
// them after the caller's own variables are gone.
Routine AdStandIn::RunAfter(float seconds, std::weak_ptr<const char> alive,
                            std::function<void()> then) {
  co_await WaitForSecondsRealtime(seconds);
  if (!alive.expired() && then) then();
}
