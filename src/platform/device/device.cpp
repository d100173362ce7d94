#include "platform/device/device.h"

#include <SDL.h>
#ifdef __ANDROID__
#include <jni.h>
#endif
#ifdef __APPLE__
#include <TargetConditionals.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/net/net_reachability.h"

namespace {
bool g_keepScreenOn = false;

std::string& ApplicationId() {
  static std::string id = "com.hexpop.game";
  return id;
}

bool OpenWithPlatform(const std::string& url) {
  // SDL hands the address to the platform's opener directly (no shell on the way).
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  debug::LogError("could not open " + url + ": " + SDL_GetError());
  return false;
}

Device::UrlOpener& Opener() {
  static Device::UrlOpener opener = OpenWithPlatform;
  return opener;
}

// Characters a URL may hold (RFC 3986: unreserved, reserved and '%' of an escape). Spaces,
// quotes, backquotes, angle brackets, braces, '|', '\\', '^' and control characters are not.
bool IsUrlCharacter(char c) {
  constexpr std::string_view kPunctuation = "-._~:/?#[]@!$&'()*+,;=%";
  return std::isalnum(static_cast<unsigned char>(c)) ||
         kPunctuation.find(c) != std::string_view::npos;
}

bool HasOpenableScheme(std::string_view url) {
  constexpr std::array<std::string_view, 4> kSchemes = {"https:", "http:", "market:", "itms-apps:"};
  return std::any_of(kSchemes.begin(), kSchemes.end(), [url](std::string_view scheme) {
    return url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme;
  });
}

// The address as a log can show it: characters outside URLs (line breaks among them) as '?'.
std::string Printable(std::string url) {
  std::replace_if(
      url.begin(), url.end(), [](char c) { return !IsUrlCharacter(c) && c != ' '; }, '?');
  return url;
}

#ifdef __ANDROID__
// Asks the activity's package manager for a launch intent of the package.
bool AndroidHasLaunchIntent(const std::string& packageId) {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!env || !activity) return false;
  jclass activityClass = env->GetObjectClass(activity);
  jmethodID getPackageManager =
      env->GetMethodID(activityClass, "getPackageManager", "()Landroid/content/pm/PackageManager;");
  jobject packageManager = env->CallObjectMethod(activity, getPackageManager);
  jclass managerClass = env->GetObjectClass(packageManager);
  jmethodID getLaunchIntent = env->GetMethodID(managerClass, "getLaunchIntentForPackage",
                                               "(Ljava/lang/String;)Landroid/content/Intent;");
  jstring name = env->NewStringUTF(packageId.c_str());
  jobject intent = env->CallObjectMethod(packageManager, getLaunchIntent, name);
  bool failed = env->ExceptionCheck();
  if (failed) env->ExceptionClear();
  const bool installed = !failed && intent != nullptr;
  for (jobject local :
       {static_cast<jobject>(activityClass), packageManager, static_cast<jobject>(managerClass),
        static_cast<jobject>(name), intent, activity}) {
    if (local) env->DeleteLocalRef(local);
  }
  if (failed) debug::LogError("loi: the package manager query for " + packageId + " failed");
  return installed;
}

// Asks the connectivity service whether some network is connected (needs the
// ACCESS_NETWORK_STATE permission). A failed query counts as connected, as if it were not asked.
bool AndroidNetworkConnected() {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!env || !activity) return true;
  jclass activityClass = env->GetObjectClass(activity);
  jmethodID getService =
      env->GetMethodID(activityClass, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
  jstring serviceName = env->NewStringUTF("connectivity");
  jobject manager = env->CallObjectMethod(activity, getService, serviceName);
  jobject info = nullptr;
  jclass managerClass = nullptr;
  jclass infoClass = nullptr;
  bool connected = true;
  if (!env->ExceptionCheck() && manager) {
    managerClass = env->GetObjectClass(manager);
    jmethodID getInfo =
        env->GetMethodID(managerClass, "getActiveNetworkInfo", "()Landroid/net/NetworkInfo;");
    info = env->CallObjectMethod(manager, getInfo);
    connected = false;
    if (!env->ExceptionCheck() && info) {
      infoClass = env->GetObjectClass(info);
      jmethodID isConnected = env->GetMethodID(infoClass, "isConnected", "()Z");
      connected = env->CallBooleanMethod(info, isConnected) == JNI_TRUE;
    }
  }
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    connected = true;
    debug::LogError("the network reachability query failed");
  }
  for (jobject local :
       {static_cast<jobject>(activityClass), static_cast<jobject>(serviceName), manager,
        static_cast<jobject>(managerClass), info, static_cast<jobject>(infoClass), activity}) {
    if (local) env->DeleteLocalRef(local);
  }
  return connected;
}
#endif
}  // namespace

Platform Device::platform() {
#if defined(__ANDROID__)
  return Platform::kAndroid;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return Platform::kIos;
#else
  return Platform::kDesktop;
#endif
}

bool Device::runsInBrowser() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return false;
#endif
}

namespace {
double& LoadingBeforeStartOverride() {
  static double seconds = -1;
  return seconds;
}
}  // namespace

double Device::secondsLoadingBeforeStart() {
  if (LoadingBeforeStartOverride() >= 0) return LoadingBeforeStartOverride();
#ifdef __EMSCRIPTEN__
  return emscripten_get_now() / 1000;  // the page's clock starts as it is opened
#else
  return 0;
#endif
}

void Device::secondsLoadingBeforeStart(double seconds) {
  LoadingBeforeStartOverride() = seconds;
}

void Device::Quit() {
  if (Engine::exists()) Engine::current().Quit();
}

void Device::KeepScreenOn(bool on) {
  g_keepScreenOn = on;
  // The hint covers a video system that starts later; the calls act on one already running.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, on ? "0" : "1");
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool Device::keepScreenOn() {
  return g_keepScreenOn;
}

bool Device::IsOpenableUrl(const std::string& url) {
  return HasOpenableScheme(url) && std::all_of(url.begin(), url.end(), IsUrlCharacter);
}

bool Device::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    debug::LogWarning("refused to open \"" + Printable(url) +
                      "\": only https, http, market and itms-apps addresses are opened");
    return false;
  }
  return Opener()(url);
}

void Device::SetUrlOpener(UrlOpener opener) {
  Opener() = opener ? std::move(opener) : OpenWithPlatform;
}

const std::string& Device::applicationId() {
  return ApplicationId();
}
void Device::applicationId(std::string id) {
  ApplicationId() = std::move(id);
}

bool Device::IsPackageInstalled(const std::string& packageId) {
#ifdef __ANDROID__
  return AndroidHasLaunchIntent(packageId);
#else
  (void)packageId;
  return false;
#endif
}

// Android asks its connectivity service. A desktop has none: the network counts as reachable until
// a web request fails to reach its server, and again once one does.
bool Device::networkReachable() {
#ifdef __ANDROID__
  return AndroidNetworkConnected();
#else
  return !NetReachability::lastConnectionFailed();
#endif
}

std::vector<std::string> Device::PreferredLocales() {
  std::vector<std::string> locales;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return locales;
  for (const SDL_Locale* locale = list; locale->language; ++locale) {
    std::string name = locale->language;
    if (locale->country) name += std::string("-") + locale->country;
    locales.push_back(std::move(name));
  }
  SDL_free(list);
  return locales;
}
