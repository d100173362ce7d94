#pragma once
// HTTP(S) GET requests on the curl multi interface, advanced once per frame on the main loop at
// the start of the frame (no threads of our own). Each request ends with exactly one call of its
// completion, on the main loop, in the order the requests finish: with the body on a 2xx answer,
// with an error text otherwise (a refused or unreachable server, a timeout, an HTTP error status,
// a body over the size cap, too many redirects, an address that is not https: or http:). TLS
// certificates and host names are always verified. curl is opened with the first request.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/net/http_limits.h"
#include "platform/net/http_response.h"

class HttpClient : public EngineSystem {
 public:
  using Completion = std::function<void(HttpResponse&)>;
  using RequestId = uint64_t;

  HttpClient();
  ~HttpClient() override;

  // The client of the running engine, or nullptr.
  static HttpClient* current();

  // Limits for requests started from now on.
  const HttpLimits& limits() const { return limits_; }
  void limits(const HttpLimits& value) { limits_ = value; }

  // Starts a GET of `url`; `done` runs once, in a later frame. Never runs `done` inside Get.
  RequestId Get(const std::string& url, Completion done);
  // Drops a request without calling its completion.
  void Cancel(RequestId id);
  // Requests started and not yet completed or cancelled.
  int inFlight() const { return static_cast<int>(transfers_.size()); }

  // Advances every request and delivers the completions of those that finished.
  void BeginFrame() override;

  struct Transfer;

 private:
  bool Ready();
  void Finish(Transfer& transfer, int curlCode);
  void DeliverFinished();
  std::unique_ptr<Transfer> Take(RequestId id);
  void Release(Transfer& transfer);

  void* multi_ = nullptr;  // CURLM*, opaque here; made with the first request
  bool triedToStart_ = false;
  HttpLimits limits_;
  RequestId nextId_ = 0;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  // Finished requests in the order they finished, waiting for their completion.
  std::vector<RequestId> finished_;
};
