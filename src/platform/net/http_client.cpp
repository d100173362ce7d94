#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/net/net_reachability.h"

struct HttpClient::Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  HttpResponse response;
  Completion done;
  size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  char curlError[CURL_ERROR_SIZE] = {};
};

namespace {
CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

void InitCurlOnce() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) debug::LogError("web requests: libcurl failed to initialise");
}

// Whether `text` starts with the lower-case `prefix`, in any case ("HTTP://" is a web address).
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
    return std::tolower(static_cast<unsigned char>(c)) == lower;
  });
}

bool IsWebAddress(const std::string& url) {
  return StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
}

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

long Milliseconds(float seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0f)); }

void Configure(HttpClient::Transfer& t, const HttpLimits& limits) {
  CURL* easy = t.easy;
  curl_easy_setopt(easy, CURLOPT_URL, t.response.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.curlError);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "hexpop");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
}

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

std::string ErrorText(const HttpClient::Transfer& t, CURLcode code) {
  if (t.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    return "body larger than " + std::to_string(t.maxBodyBytes) + " bytes";
  }
  if (code == CURLE_TOO_MANY_REDIRECTS) return "too many redirects";
  if (code != CURLE_OK) {
    std::string text = curl_easy_strerror(code);
    if (t.curlError[0] != '\0') text += std::string(": ") + t.curlError;
    return text;
  }
  if (t.response.status < 200 || t.response.status > 299) {
    return "HTTP " + std::to_string(t.response.status);
  }
  return {};
}

}  // namespace

HttpClient::HttpClient() {
  InitCurlOnce();
  multi_ = curl_multi_init();
  if (!multi_) debug::LogError("web requests: cannot make a curl multi handle");
}

HttpClient::~HttpClient() {
  for (auto& t : transfers_) Release(*t);
  transfers_.clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

HttpClient* HttpClient::current() {
  return Engine::exists() ? Engine::current().system<HttpClient>() : nullptr;
}

HttpClient::RequestId HttpClient::Get(const std::string& url, Completion done) {
  auto transfer = std::make_unique<Transfer>();
  Transfer& t = *transfer;
  t.id = ++nextId_;
  t.response.url = url;
  t.done = std::move(done);
  t.maxBodyBytes = limits_.maxBodyBytes;
  transfers_.push_back(std::move(transfer));
  if (!IsWebAddress(url)) {
    t.response.error = "not an https: or http: address";
    finished_.push_back(t.id);
    return t.id;
  }
  t.easy = multi_ ? curl_easy_init() : nullptr;
  if (!t.easy) {
    t.response.error = "cannot start a web request";
    finished_.push_back(t.id);
    return t.id;
  }
  Configure(t, limits_);
  if (curl_multi_add_handle(Multi(multi_), t.easy) != CURLM_OK) {
    Release(t);
    t.response.error = "cannot start a web request";
    finished_.push_back(t.id);
  }
  return t.id;
}

void HttpClient::Cancel(RequestId id) {
  if (auto transfer = Take(id)) Release(*transfer);
  std::erase(finished_, id);
}

void HttpClient::BeginFrame() {
  if (multi_ && !transfers_.empty()) {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      if (t) Finish(*t, message->data.result);
    }
  }
  DeliverFinished();
}

void HttpClient::Finish(Transfer& t, int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
  long connects = 0;
  curl_easy_getinfo(t.easy, CURLINFO_NUM_CONNECTS, &connects);
  if (IsConnectionFailure(code, connects + t.response.status)) {
    NetReachability::ConnectionFailed();
  } else {
    NetReachability::Connected();
  }
  t.response.error = ErrorText(t, code);
  if (!t.response.ok()) t.response.body.clear();
  Release(t);
  finished_.push_back(t.id);
}

void HttpClient::DeliverFinished() {
  // Completions may start or cancel requests; those wait for the next frame.
  std::vector<RequestId> ready;
  ready.swap(finished_);
  for (RequestId id : ready) {
    std::unique_ptr<Transfer> t = Take(id);
    if (t && t->done) t->done(t->response);
  }
}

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
  curl_multi_remove_handle(Multi(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  t.easy = nullptr;
}
