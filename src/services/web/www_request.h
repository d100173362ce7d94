#pragma once
// Web GET requests from anywhere in the game. The requests belong to a hidden carrier object,
// "___WWWRequest___", made on the first request and kept across scene loads, so a request runs on
// when the screen that asked for it is left: a requester that may be gone by then holds itself
// through a weak handle in its callback and ignores the answer when the handle is empty.

#include <string>
#include <unordered_set>

#include "platform/base/callback.h"
#include "platform/base/handle.h"
#include "platform/base/singleton_template.h"
#include "platform/core/component.h"
#include "platform/net/http_client.h"
#include "platform/net/http_response.h"

class WWWRequest : public SingletonTemplate<WWWRequest> {
 public:
  // The carrier component: it owns the requests in flight and drops them if it is destroyed
  // (when the game ends), so no callback ever runs after that.
  class Helper : public Component {
   public:
    void Adopt(HttpClient::RequestId id) { requests_.insert(id); }
    void Release(HttpClient::RequestId id) { requests_.erase(id); }
    int requestCount() const { return static_cast<int>(requests_.size()); }
    void OnDestroy() override;

   private:
    std::unordered_set<HttpClient::RequestId> requests_;
  };

  static constexpr const char* kCarrierName = "___WWWRequest___";

  // Starts a GET of `url` and returns at once. `done` (may be empty) receives the finished
  // request once, on the main loop, in a later frame; the request is released when it returns.
  static void GET(const std::string& url, callback<const HttpResponse&> done);

  Handle<Helper> helper;

 private:
  Helper* EnsureHelper();
};
