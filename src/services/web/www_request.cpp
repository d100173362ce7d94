/*
 * Starts GET requests and ties each one to a carrier component by its id. GET adopts the id the
 * client gives out, the finished request releases it, and OnDestroy cancels the ids still held.
 */
#include "services/web/www_request.h"

#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

void WWWRequest::Helper::OnDestroy() {
  HttpClient* client = HttpClient::current();
  // The loop walks a copy of the ids, so it stays valid even if a cancel changes the set.
  for (HttpClient::RequestId id : std::vector(requests_.begin(), requests_.end())) {
    if (client) client->Cancel(id);
  }
  requests_.clear();
}

WWWRequest::Helper* WWWRequest::EnsureHelper() {
  // The carrier of an earlier engine (a test's) is gone with its world: make a new one.
  if (!helper && World::exists()) {
    SceneObject& carrier = World::current().CreateObject(kCarrierName);
    helper = &carrier.AddComponent<Helper>();
    carrier.KeepAcrossLoads();
  }
  return helper.get();
}

void WWWRequest::GET(const std::string& url, callback<const HttpResponse&> done) {
  Helper* carrier = Instance().EnsureHelper();
  HttpClient* client = HttpClient::current();
  if (!carrier || !client) {
    debug::LogError("web request without a running game: " + url);
    return;
  }
  // The callback is built before the client returns the id, so both share this cell, which is
  // filled in after the callback has captured it.
  auto id = std::make_shared<HttpClient::RequestId>(0);
  *id = client->Get(
      url, [owner = Handle<Helper>(carrier), id, done = std::move(done)](HttpResponse& response) {
        if (!owner) return;
        owner->Release(*id);
        if (done) done(response);
      });
  carrier->Adopt(*id);
}
