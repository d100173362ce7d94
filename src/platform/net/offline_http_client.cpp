// The web client of the browser build, which has no curl: a page reaches the network only
// through the browser's own fetch, which this client does not use. Every request therefore
// fails as offline, through the same path as a request that found no network: its completion
// runs once, in a later frame, with an error, and the network counts as unreachable. Other
// builds compile http_client.cpp instead (and this file to nothing).
#ifdef __EMSCRIPTEN__

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/net/http_client.h"
#include "platform/net/net_reachability.h"

struct HttpClient::Transfer {
  RequestId id = 0;
  HttpResponse response;
  Completion done;
};

namespace {
constexpr const char* kOfflineError = "offline: this build makes no web requests";
}  // namespace

HttpClient::HttpClient() {
  debug::Log("web requests: none in the browser build; online services stay offline");
}

HttpClient::~HttpClient() = default;

HttpClient* HttpClient::current() {
  return Engine::exists() ? Engine::current().system<HttpClient>() : nullptr;
}

HttpClient::RequestId HttpClient::Get(const std::string& url, Completion done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = ++nextId_;
  transfer->response.url = url;
  transfer->response.error = kOfflineError;
  transfer->done = std::move(done);
  transfers_.push_back(std::move(transfer));  // in the order of their ids
  return nextId_;
}

void HttpClient::Cancel(RequestId id) {
  std::erase_if(transfers_, [id](const std::unique_ptr<Transfer>& t) { return t->id == id; });
}

void HttpClient::BeginFrame() {
  // Requests made before this frame are answered now. Those a completion makes wait for the next
  // frame, and those it cancels are gone from the list before their turn.
  const RequestId lastMadeBefore = nextId_;
  while (!transfers_.empty() && transfers_.front()->id <= lastMadeBefore) {
    std::unique_ptr<Transfer> transfer = std::move(transfers_.front());
    transfers_.erase(transfers_.begin());
    NetReachability::ConnectionFailed();
    if (transfer->done) transfer->done(transfer->response);
  }
}

#endif  // __EMSCRIPTEN__
