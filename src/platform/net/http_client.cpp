/*
 * Runs GET requests without blocking, by stepping a curl multi handle from BeginFrame. Get stores
 * a Transfer in transfers_ and gives its easy handle to curl; when curl reports the end, Finish
 * records the outcome, releases the handle and queues the id in finished_. DeliverFinished then
 * takes each queued Transfer out of the list and calls its completion. Requests that fail to start
 * join the same queue, so they too are answered from a later BeginFrame.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/net/net_reachability.h"

#ifdef HEXPOP_CURL_OPENED_ON_FIRST_USE
#include <dlfcn.h>
#endif

// The state of one request. Curl holds raw pointers to this object, its URL text and its error
// buffer, so it must stay at one address until Release; transfers_ therefore stores unique_ptrs,
// which may move while the object does not.
struct HttpClient::Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  HttpResponse response;
  Completion done;
  size_t maxBodyBytes = 0;
  // Tells the size cap apart from other write errors, since curl reports both with the same code.
  bool bodyTooLarge = false;
  char curlError[CURL_ERROR_SIZE] = {};
};

namespace {
// The libcurl functions the client calls, reached through one table. On a Linux desktop the
// library is opened when the first request is made (HEXPOP_CURL_OPENED_ON_FIRST_USE): curl and
// the TLS, compression and name libraries behind it are a third of the game's shared libraries,
// and most runs never make a request, so the game starts without them. Elsewhere (Android, where
// curl is linked into the game) the table holds the linked functions.
struct CurlLibrary {
  CURLcode (*globalInit)(long flags);
  CURL* (*easyInit)();
  void (*easyCleanup)(CURL* easy);
  CURLcode (*easySetopt)(CURL* easy, CURLoption option, ...);
  CURLcode (*easyGetinfo)(CURL* easy, CURLINFO info, ...);
  const char* (*easyStrerror)(CURLcode code);
  CURLM* (*multiInit)();
  CURLMcode (*multiCleanup)(CURLM* multi);
  CURLMcode (*multiAddHandle)(CURLM* multi, CURL* easy);
  CURLMcode (*multiRemoveHandle)(CURLM* multi, CURL* easy);
  CURLMcode (*multiPerform)(CURLM* multi, int* running);
  CURLMsg* (*multiInfoRead)(CURLM* multi, int* left);
};

// The header keeps the handle as void* so that it need not include curl; the cast back happens
// here.
CURLM* Multi(void* multi) {
  return static_cast<CURLM*>(multi);
}

#ifdef HEXPOP_CURL_OPENED_ON_FIRST_USE
constexpr const char* kLibraryName = "libcurl.so.4";

// Fills `slot` with the library's function `name`; false when it has none.
template <class Function>
bool Find(void* library, const char* name, Function& slot) {
  // The cast takes its type from the table member, so a wrong signature there would go unnoticed
  // until the call.
  slot = reinterpret_cast<Function>(dlsym(library, name));
  if (!slot) debug::LogError(std::string("web requests: ") + kLibraryName + " has no " + name);
  return slot != nullptr;
}

bool Open(CurlLibrary& curl) {
  // RTLD_LOCAL keeps curl's symbols out of the lookup of libraries loaded later; they are reached
  // through dlsym alone.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // dlerror may return null, which must not be appended to a std::string.
    const char* why = dlerror();
    debug::LogError(std::string("web requests: cannot open ") + kLibraryName + ": " +
                    (why ? why : "no reason given"));
    return false;
  }
  // Kept open for the run: curl's global state lives in it.
  return Find(library, "curl_global_init", curl.globalInit) &&
         Find(library, "curl_easy_init", curl.easyInit) &&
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
  // Filled by position: a member added to or moved in CurlLibrary needs the same change here.
  curl = {curl_global_init,         curl_easy_init,     curl_easy_cleanup,
          curl_easy_setopt,         curl_easy_getinfo,  curl_easy_strerror,
          curl_multi_init,          curl_multi_cleanup, curl_multi_add_handle,
          curl_multi_remove_handle, curl_multi_perform, curl_multi_info_read};
  return true;
}
#endif

const CurlLibrary* OpenAndInitialise() {
  static CurlLibrary curl{};
  if (!Open(curl)) return nullptr;
  if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    debug::LogError("web requests: libcurl failed to initialise");
    return nullptr;
  }
  return &curl;
}

// The library, opened and initialised on the first call; nullptr (logged) when it cannot be.
const CurlLibrary* CurlOnce() {
  // One attempt per run: a null result is kept as well and not retried.
  static const CurlLibrary* const library = OpenAndInitialise();
  return library;
}

// The library, which every transfer in flight was started with.
const CurlLibrary& Curl() {
  // Dereferences without a check, so call it only once CurlOnce has succeeded. The callers ensure
  // this by testing multi_, an easy handle or the result of Ready first.
  return *CurlOnce();
}

// Whether `text` starts with the lower-case `prefix`, in any case ("HTTP://" is a web address).
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  // std::equal reads as many characters of text as the prefix has, so a shorter text must be
  // turned away first.
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
    // The cast matters: tolower is undefined for negative char values other than EOF.
    return std::tolower(static_cast<unsigned char>(c)) == lower;
  });
}

bool IsWebAddress(const std::string& url) {
  return StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
}

// Curl's write callback, called with each piece of the body as it arrives. A piece that would pass
// the cap is refused whole: with a cap of 100 bytes and 90 held, 10 more are taken but 11 end the
// transfer.
size_t TakeBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<HttpClient::Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer.response.body.size() + bytes > transfer.maxBodyBytes) {
    transfer.bodyTooLarge = true;
    return 0;  // makes curl stop the transfer with a write error
  }
  transfer.response.body.append(data, bytes);
  return bytes;
}

long Milliseconds(float seconds) {
  // Zero would not mean "at once" to curl but no total limit, or its default connect limit. So
  // 0.0004 seconds, which truncates to 0, becomes 1 ms, while 10 seconds gives 10000.
  return std::max(1L, static_cast<long>(seconds * 1000.0f));
}

// Sets up the easy handle before it joins the multi handle. easySetopt is variadic and converts
// nothing, so numbers must be passed exactly as long or curl_off_t. The protocol lists hold
// redirects to http and https too. CURLOPT_MAXFILESIZE_LARGE can refuse a body by its announced
// length; TakeBody counts the bytes that really arrive, for answers that announce none.
void Configure(HttpClient::Transfer& t, const HttpLimits& limits) {
  CURL* easy = t.easy;
  const auto set = Curl().easySetopt;
  set(easy, CURLOPT_URL, t.response.url.c_str());
  set(easy, CURLOPT_PRIVATE, &t);
  set(easy, CURLOPT_ERRORBUFFER, t.curlError);
  set(easy, CURLOPT_NOSIGNAL, 1L);
  set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  set(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(easy, CURLOPT_FOLLOWLOCATION, 1L);
  set(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
  set(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectTimeoutSeconds));
  set(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalTimeoutSeconds));
  set(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  set(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  set(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  set(easy, CURLOPT_USERAGENT, "hexpop");
  set(easy, CURLOPT_WRITEFUNCTION, TakeBody);
  set(easy, CURLOPT_WRITEDATA, &t);
}

// Decides whether a result means the network was unreachable. Name lookup and connect errors do; a
// timeout does only if nothing was reached, so a server that connects and then stalls does not
// count as offline.
bool IsConnectionFailure(CURLcode code, long connectedAtAll) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return true;
    case CURLE_OPERATION_TIMEDOUT:
      return connectedAtAll == 0;
    default:
      return false;
  }
}

// Builds the one-line error, or an empty string for a 2xx answer, which is what ok() tests. The
// order matters: the size cap comes first, because curl would otherwise describe it as a write
// error, and the status is looked at only when curl itself succeeded, so a completed 404 gives
// "HTTP 404".
std::string ErrorText(const HttpClient::Transfer& t, CURLcode code) {
  if (t.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    return "body larger than " + std::to_string(t.maxBodyBytes) + " bytes";
  }
  if (code == CURLE_TOO_MANY_REDIRECTS) return "too many redirects";
  if (code != CURLE_OK) {
    std::string text = Curl().easyStrerror(code);
    if (t.curlError[0] != '\0') text += std::string(": ") + t.curlError;
    return text;
  }
  if (t.response.status < 200 || t.response.status > 299) {
    return "HTTP " + std::to_string(t.response.status);
  }
  return {};
}

}  // namespace

HttpClient::HttpClient() = default;

// Drops unfinished requests without calling their completions. The easy handles must leave the
// multi handle before it is cleaned up.
HttpClient::~HttpClient() {
  for (auto& t : transfers_) Release(*t);
  transfers_.clear();
  if (multi_) Curl().multiCleanup(Multi(multi_));
}

// Opens curl and makes the multi handle with the first request; false (logged) if it cannot.
bool HttpClient::Ready() {
  if (multi_) return true;
  // A failed start is final for this client; later requests fail quickly without logging again.
  if (triedToStart_) return false;
  triedToStart_ = true;
  if (!CurlOnce()) return false;
  multi_ = Curl().multiInit();
  if (!multi_) debug::LogError("web requests: cannot make a curl multi handle");
  return multi_ != nullptr;
}

HttpClient* HttpClient::current() {
  return Engine::exists() ? Engine::current().system<HttpClient>() : nullptr;
}

HttpClient::RequestId HttpClient::Get(const std::string& url, Completion done) {
  auto transfer = std::make_unique<Transfer>();
  // Refers to the heap object, so it stays valid after the unique_ptr moves into transfers_ below.
  Transfer& t = *transfer;
  // Ids count up from 1, so 0 is not handed out and can stand for "no request" in callers.
  t.id = ++nextId_;
  t.response.url = url;
  t.done = std::move(done);
  t.maxBodyBytes = limits_.maxBodyBytes;
  transfers_.push_back(std::move(transfer));
  if (!IsWebAddress(url)) {
    t.response.error = "not an https: or http: address";
    // Queued instead of calling done here, which keeps completions out of Get.
    finished_.push_back(t.id);
    return t.id;
  }
  t.easy = Ready() ? Curl().easyInit() : nullptr;
  if (!t.easy) {
    t.response.error = "cannot start a web request";
    finished_.push_back(t.id);
    return t.id;
  }
  Configure(t, limits_);
  if (Curl().multiAddHandle(Multi(multi_), t.easy) != CURLM_OK) {
    // Frees the easy handle now, because DeliverFinished destroys a Transfer without releasing it.
    Release(t);
    t.response.error = "cannot start a web request";
    finished_.push_back(t.id);
  }
  return t.id;
}

void HttpClient::Cancel(RequestId id) {
  if (auto transfer = Take(id)) Release(*transfer);
  // A finished request is in both lists until delivery, so its id is removed here too. An unknown
  // id changes nothing.
  std::erase(finished_, id);
}

void HttpClient::BeginFrame() {
  if (multi_ && !transfers_.empty()) {
    int running = 0;
    Curl().multiPerform(Multi(multi_), &running);
    int left = 0;
    // One step may end several requests, so the queue is drained. Finish receives the result by
    // value, since releasing the handle invalidates the message.
    while (CURLMsg* message = Curl().multiInfoRead(Multi(multi_), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      // Gets back the Transfer pointer that Configure stored in the handle.
      Curl().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      if (t) Finish(*t, message->data.result);
    }
  }
  DeliverFinished();
}

// Reads what it needs from the easy handle before Release frees it. The Transfer itself stays in
// transfers_ until delivery, so no completion runs while curl's messages are being read.
void HttpClient::Finish(Transfer& t, int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  Curl().easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
  long connects = 0;
  Curl().easyGetinfo(t.easy, CURLINFO_NUM_CONNECTS, &connects);
  // A request on a reused connection makes 0 new connects, so the status is added: 0 + 200 still
  // shows that a server was reached, while 0 + 0 with a timeout means it was not.
  if (IsConnectionFailure(code, connects + t.response.status)) {
    NetReachability::ConnectionFailed();
  } else {
    NetReachability::Connected();
  }
  t.response.error = ErrorText(t, code);
  // A failed request hands over no partial body or error page.
  if (!t.response.ok()) t.response.body.clear();
  Release(t);
  finished_.push_back(t.id);
}

void HttpClient::DeliverFinished() {
  // Completions may start or cancel requests; those wait for the next frame.
  std::vector<RequestId> ready;
  // Swapping leaves finished_ empty, so a request that fails to start inside a completion is
  // queued for the next frame and does not disturb this loop.
  ready.swap(finished_);
  for (RequestId id : ready) {
    // Taken out before the call, so a completion may change transfers_ freely. Null means an
    // earlier completion in this loop cancelled the request.
    std::unique_ptr<Transfer> t = Take(id);
    if (t && t->done) t->done(t->response);
  }
}

// Moves the request out of the list and gives its ownership to the caller, or returns nullptr for
// an id that is not there. A caller that may take a running request must Release it.
std::unique_ptr<HttpClient::Transfer> HttpClient::Take(RequestId id) {
  auto it = std::find_if(transfers_.begin(), transfers_.end(),
                         [id](const auto& t) { return t->id == id; });
  if (it == transfers_.end()) return nullptr;
  std::unique_ptr<Transfer> taken = std::move(*it);
  transfers_.erase(it);
  return taken;
}

void HttpClient::Release(Transfer& t) {
  if (!t.easy) return;
  // Curl wants an easy handle removed from its multi handle before cleanup. Nulling it afterwards
  // makes a second Release do nothing.
  Curl().multiRemoveHandle(Multi(multi_), t.easy);
  Curl().easyCleanup(t.easy);
  t.easy = nullptr;
}
