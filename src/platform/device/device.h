#pragma once
// Services of the device the game runs on: the platform, quitting, the screen-sleep timeout,
// opening store and web addresses, the game's application identifier and installed packages.

#include <functional>
#include <string>
#include <vector>

enum class Platform { kAndroid, kIos, kDesktop };

class Device {
 public:
  static Platform platform();
  // Whether the game runs in a web browser (the WebAssembly build of the desktop platform).
  static bool runsInBrowser();

  // Ends the game after the current frame.
  static void Quit();

  // Keeps the screen on (true) or lets it sleep after the system's timeout (false).
  static void KeepScreenOn(bool on);
  static bool keepScreenOn();

  // Opens a web or store address in the platform's browser or store app. Only https:, http:,
  // market: and itms-apps: addresses made of URL characters are opened; anything else is refused
  // with a log line. Returns whether the address was handed to the platform.
  static bool OpenUrl(const std::string& url);
  static bool IsOpenableUrl(const std::string& url);

  // The game's own application (package) identifier; a setting, "com.hexpop.game" by default.
  static const std::string& applicationId();
  static void applicationId(std::string id);

  // Whether the package with this identifier is installed (asks the package manager on Android;
  // false on every other platform).
  static bool IsPackageInstalled(const std::string& packageId);

  // Whether the network can be reached: on Android, whether the system reports a connected
  // network; on a desktop, whether the last web request reached its server (true before the
  // first).
  static bool networkReachable();

  // The languages the user prefers, most preferred first, as "language" or "language-COUNTRY"
  // ("de", "pt-BR"): the system's settings on Android and desktops, the browser's languages in a
  // page. Empty when the system tells none.
  static std::vector<std::string> PreferredLocales();

  // Seconds the player has already watched the platform load the game before its first scene:
  // in a browser, the page's download and start-up behind its own progress bar; 0 elsewhere.
  // The setter replaces the platform's answer (tests); a negative value restores it.
  static double secondsLoadingBeforeStart();
  static void secondsLoadingBeforeStart(double seconds);

  // Replaces what hands an address to the platform (tests install a fake); nullptr restores the
  // real one.
  using UrlOpener = std::function<bool(const std::string& url)>;
  static void SetUrlOpener(UrlOpener opener);
};
