#pragma once
// What the desktop build shows in place of an ad, drawn by the game: a full-screen card with a
// short countdown and a close button (the rewarded video pays when its countdown ends), and a
// strip at the bottom for the banner. One card at a time. It lives on a kept object,
// "___AdStandIn___", and runs on real time, so it works while the game is paused. As the SDKs'
// full-screen views do, an open card takes all input (presses and the back key) and holds the
// game frozen until it is closed.

#include <functional>
#include <memory>
#include <string>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/core/time_freeze.h"
#include "services/ads/second_ad_sdk.h"

class SceneObject;
class Text;

class AdStandIn : public Component {
 public:
  enum class Card { kInterstitial, kRewardedVideo, kVideo };

  static constexpr const char* kObjectName = "___AdStandIn___";
  static constexpr float kCountdownSeconds = 3;
  static constexpr float kLoadSeconds = 0.5f;

  // The stand-in of the running world (made on first use).
  static AdStandIn& Get();

  // Shows a card; false (and nothing shown) while another card is open. `onCountdownEnd` runs
  // when the countdown reaches 0; `onClosed(countdownEnded)` when the close button is pressed.
  bool ShowCard(Card card, std::function<void()> onCountdownEnd,
                std::function<void(bool countdownEnded)> onClosed);
  bool cardOpen() const { return static_cast<bool>(card_); }
  Card cardKind() const { return cardKind_; }
  // Presses the open card's close button (as the player would).
  void CloseCard();

  void ShowBanner(BannerPosition position);
  void HideBanner();
  bool bannerShown() const;

  // Runs `then` after `seconds` of real time unless `alive` has expired by then.
  void AfterRealSeconds(float seconds, std::weak_ptr<const char> alive, std::function<void()> then);

  // Before every other component, so no one sees the back key or a running game under a card.
  int executionOrder() const override { return kBeforeEverything; }
  void Update() override;

  static constexpr int kBeforeEverything = -10000;

 private:
  Routine RunAfter(float seconds, std::weak_ptr<const char> alive, std::function<void()> then);
  void BuildCard(Card card);
  void ShowCountdown();

  Handle<SceneObject> card_;
  Handle<Text> countdown_;
  Handle<SceneObject> banner_;
  Card cardKind_ = Card::kInterstitial;
  float remaining_ = 0;
  bool countdownEnded_ = false;
  std::function<void()> onCountdownEnd_;
  std::function<void(bool)> onClosed_;
  TimeFreeze freeze_;
};
