/*
 * Sends requests through WWWRequest, to a local server or to addresses meant to fail, and steps
 * engine frames by hand until the callbacks have run. Checks that a callback comes once, in a
 * later frame, with the matching error and status, and that the client and the carrier's helper
 * let go of the request afterwards. The callbacks write to locals of the test by reference, so a
 * test waits for its answers before it returns.
 */
#include "services/web/www_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_registry.h"
#include "platform/core/world.h"
#include "platform/device/device.h"
#include "support/web_request_fixture.h"

namespace {
struct Case {
  const char* name;
  std::string url;    // a path on the local server, or a whole address
  const char* error;  // a part of the expected error text; empty for success
  long status;
  bool offlineAfter = false;
};

class WWWRequestCases : public WebRequestTest {
 protected:
  // `url` must not be empty, since front() reads its first character.
  std::string Address(const std::string& url) const {
    return url.front() == '/' ? server.Url(url) : url;
  }
};

TEST_F(WWWRequestCases, EveryRequestEndsWithExactlyOneCallbackAndTheRightError) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusedPort());
  // A status stays with an error once headers have arrived: the oversized body keeps 200 and the
  // redirects 302, while requests without an answer have 0. Only the refused port is expected to
  // leave the device marked unreachable; a stall is not.
  const std::vector<Case> cases = {
      {"good", "/good.png", "", 200},
      {"scheme in capitals", "HTTP" + server.Url("/good.png").substr(4), "", 200},
      {"not found", "/missing", "HTTP 404", 404},
      {"refused port", refused + "/x", "connect", 0, true},
      {"50 MB body", "/big", "body larger than 8388608 bytes", 200},
      {"redirect loop", "/loop", "too many redirects", 302},
      {"redirect off the web", "/to_file", "Unsupported protocol", 302},
      {"stall", "/stall", "Timeout", 0},
      {"not a web address", "file:///etc/passwd", "not an https: or http: address", 0},
      {"no scheme", "127.0.0.1/good.png", "not an https: or http: address", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The refused-port case ends with the network marked unreachable, which must not carry over
    // into the next case.
    NetReachability::Connected();
    std::vector<HttpResponse> answers;
    const std::string url = Address(c.url);
    WWWRequest::GET(url, [&](const HttpResponse& www) { answers.push_back(www); });
    EXPECT_TRUE(answers.empty()) << "never inside GET";
    const int64_t firstFrame = Time::frameCount();
    const double longestFrame = StepUntil([&] { return !answers.empty(); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].url, url);
    EXPECT_NE(answers[0].error.find(c.error), std::string::npos) << answers[0].error;
    // find() with an empty text matches at 0 in any string, so the success cases need this second
    // check.
    EXPECT_EQ(answers[0].error.empty(), std::string(c.error).empty());
    EXPECT_EQ(answers[0].status, c.status);
    if (answers[0].ok()) {
      EXPECT_EQ(answers[0].body, LocalHttpServer::GoodPng());
    }
    EXPECT_TRUE(answers[0].ok() || answers[0].body.empty());
    EXPECT_EQ(Device::networkReachable(), !c.offlineAfter);
    // The frame loop kept running: the request never blocked a frame for long.
    EXPECT_GT(Time::frameCount() - firstFrame, 5);
    EXPECT_LT(longestFrame, 0.5);
    EXPECT_EQ(client().inFlight(), 0);
    EXPECT_EQ(WWWRequest::Instance().helper->requestCount(), 0);
  }
}

TEST_F(WWWRequestCases, ARequestWithNoCallbackStillRunsAndIsReleased) {
  WWWRequest::GET(server.Url("/good.png"), nullptr);
  StepUntil([&] { return client().inFlight() == 0; });
  EXPECT_EQ(client().inFlight(), 0);
  EXPECT_EQ(server.RequestsFor("/good.png"), 1);
}

TEST_F(WWWRequestCases, TheCarrierSurvivesSceneLoadsAndRequestsRunOn) {
  SceneRegistry::Register("net_test_scene", [] { SceneObject::Create("thing"); });
  int answers = 0;
  WWWRequest::GET(server.Url("/good.png"), [&](const HttpResponse& www) { answers += www.ok(); });
  // No frame has run since GET, so the request is still unanswered when the scene is replaced.
  ASSERT_TRUE(world().LoadSceneNow("net_test_scene"));
  ASSERT_NE(world().FindKept(WWWRequest::kCarrierName), nullptr);
  StepUntil([&] { return answers > 0; });
  EXPECT_EQ(answers, 1);
  // A second request reuses the one carrier.
  WWWRequest::GET(server.Url("/good.png"), nullptr);
  int carriers = 0;
  for (const auto& object : world().objects())
    carriers += object->name() == WWWRequest::kCarrierName;
  EXPECT_EQ(carriers, 1);
  SceneRegistry::Clear();
}

TEST_F(WWWRequestCases, CompletionsArriveInTheOrderRequestsFinish) {
  std::vector<std::string> order;
  // The stalled request starts first but ends at its timeout, so good.png overtakes it; delivery
  // in starting order would fail here.
  WWWRequest::GET(server.Url("/stall"), [&](const HttpResponse&) { order.push_back("stall"); });
  WWWRequest::GET(server.Url("/good.png"), [&](const HttpResponse&) { order.push_back("good"); });
  StepUntil([&] { return order.size() == 2; });
  EXPECT_EQ(order, (std::vector<std::string>{"good", "stall"}));
}
}  // namespace
