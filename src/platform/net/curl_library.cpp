/*
 * Fills one table with the libcurl functions and initialises curl, either by opening the shared
 * library at run time or by taking the linked functions. Get triggers this on its first call and
 * hands out the same pointer afterwards. A missing library, a missing function or a failed
 * initialisation gives nullptr.
 */
#include "platform/net/curl_library.h"

#include <string>

#include "platform/base/log.h"

#ifdef HEXPOP_CURL_OPENED_ON_FIRST_USE
#include <dlfcn.h>
#endif

namespace {
bool g_opened = false;

#ifdef HEXPOP_CURL_OPENED_ON_FIRST_USE
constexpr const char* kLibraryName = "libcurl.so.4";

// Fills `slot` with the library's function `name`; false when it has none.
template <class Function>
bool Find(void* library, const char* name, Function& slot) {
  // The target type is deduced from the table member, so each member's declared signature must
  // match curl's.
  slot = reinterpret_cast<Function>(dlsym(library, name));
  if (!slot) debug::LogError(std::string("web requests: ") + kLibraryName + " has no " + name);
  return slot != nullptr;
}

bool Open(CurlLibrary& curl) {
  // RTLD_NOW resolves symbols here, so an unusable library fails at opening and not in the middle
  // of a request.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    debug::LogError(std::string("web requests: cannot open ") + kLibraryName + ": " + (why ? why : "?"));
    return false;
  }
  // Kept open for the run: curl's global state lives in it.
  return Find(library, "curl_global_init", curl.globalInit) && Find(library, "curl_easy_init", curl.easyInit) &&
         Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
         Find(library, "curl_easy_setopt", curl.easySetopt) &&
         Find(library, "curl_easy_getinfo", curl.easyGetinfo) &&
         Find(library, "curl_easy_strerror", curl.easyStrerror) &&
         Find(library, "curl_multi_init", curl.multiInit) &&
         Find(library, "curl_multi_cleanup", curl.multiCleanup) &&
         Find(library, "curl_multi_add_handle", curl.multiAddHandle) &&
         Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
         Find(library, "curl_multi_perform", curl.multiPerform) &&
         Find(library, "curl_multi_info_read", curl.multiInfoRead);
}
#else
bool Open(CurlLibrary& curl) {
  // The values are matched by position, so this order must follow the member order of CurlLibrary.
  curl = {curl_global_init,      curl_easy_init,    curl_easy_cleanup,
          curl_easy_setopt,      curl_easy_getinfo, curl_easy_strerror,
          curl_multi_init,       curl_multi_cleanup, curl_multi_add_handle,
          curl_multi_remove_handle, curl_multi_perform, curl_multi_info_read};
  return true;
}
#endif

const CurlLibrary* OpenAndInitialise() {
  static CurlLibrary curl{};
  g_opened = true;
  if (!Open(curl)) return nullptr;
  // Global initialisation has to come before any other curl call, so the table is not handed out
  // until it succeeds.
  if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    debug::LogError("web requests: libcurl failed to initialise");
    return nullptr;
  }
  return &curl;
}
}  // namespace

namespace curl_library {
const CurlLibrary* Get() {
  // The static initialiser runs once. A failure is remembered too: later calls return nullptr
  // without another attempt.
  static const CurlLibrary* const library = OpenAndInitialise();
  return library;
}

bool opened() { return g_opened; }
}  // namespace curl_library
