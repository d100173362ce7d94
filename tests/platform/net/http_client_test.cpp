#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/web_request_fixture.h"

namespace {
constexpr size_t kMaxBody = 8u << 20;

class HttpClientTest : public WebRequestTest {
 protected:
  void SetUp() override {
    WebRequestTest::SetUp();
    HttpLimits limits;  // the game's own redirect and size limits; a slow machine gets more time
    limits.totalTimeoutSeconds = 20;
    client().limits(limits);
  }
  HttpResponse Fetch(const std::string& url) {
    std::optional<HttpResponse> answer;
    client().Get(url, [&](HttpResponse& response) { answer = response; });
    StepUntil([&] { return answer.has_value(); }, 30);
    EXPECT_TRUE(answer) << url << ": no answer";
    return answer.value_or(HttpResponse{});
  }
};

struct LimitCase {
  const char* name;
  std::string path;   // on the local server, or a whole address when it has a scheme
  const char* error;  // the expected error text; empty for success
  long status;
  size_t bodyBytes;
};

// Each limit just met and just passed: five redirects are followed and a sixth fails; a body of
// exactly 8 MB is taken, one byte more fails, whether its length is announced or not; only 2xx
// answers and only web addresses (in any case) succeed.
TEST_F(HttpClientTest, EachLimitHoldsToTheByte) {
  const std::string good =
      server.Url("/good.png").substr(std::string("http").size());  // "://127.0.0.1:port/..."
  const std::vector<LimitCase> cases = {
      {"five redirects", "/hops/5", "", 200, LocalHttpServer::GoodPng().size()},
      {"six redirects", "/hops/6", "too many redirects", 302, 0},
      {"8 MB announced", "/bytes/" + std::to_string(kMaxBody), "", 200, kMaxBody},
      {"8 MB + 1 announced", "/bytes/" + std::to_string(kMaxBody + 1),
       "body larger than 8388608 bytes", 200, 0},
      {"8 MB streamed", "/stream/" + std::to_string(kMaxBody), "", 200, kMaxBody},
      {"8 MB + 1 streamed", "/stream/" + std::to_string(kMaxBody + 1),
       "body larger than 8388608 bytes", 200, 0},
      {"empty body", "/bytes/0", "", 200, 0},
      {"204", "/status/204", "", 204, 0},
      {"299", "/status/299", "", 299, 0},
      {"300", "/status/300", "HTTP 300", 300, 0},
      {"upper case scheme", "HTTP" + good, "", 200, LocalHttpServer::GoodPng().size()},
      {"ftp", "ftp" + good, "not an https: or http: address", 0, 0},
      {"https without slashes", "https:127.0.0.1/good.png", "not an https: or http: address", 0, 0},
      {"redirect to a file", "/to_file", "Unsupported protocol", 302, 0},
      {"redirect to ftp", "/to_ftp", "Unsupported protocol", 302, 0},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string url = c.path.front() == '/' ? server.Url(c.path) : c.path;
    const HttpResponse answer = Fetch(url);
    EXPECT_EQ(answer.url, url);
    if (*c.error) {
      EXPECT_NE(answer.error.find(c.error), std::string::npos) << answer.error;
    } else {
      EXPECT_EQ(answer.error, "");
    }
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body.size(), c.bodyBytes) << "a failed request hands over no body";
    EXPECT_EQ(client().inFlight(), 0);
  }
  EXPECT_EQ(server.RequestsFor("/hops/0"), 1) << "the sixth redirect is never followed";
  EXPECT_EQ(server.RequestsFor("/hops/1"), 2);
}
// The network counts as unreachable only when no server answered at all: a refused connection,
// not a server that answered and then stalled.
TEST_F(HttpClientTest, OnlyARequestThatReachedNoServerMarksTheNetworkUnreachable) {
  HttpLimits limits;
  limits.totalTimeoutSeconds = 1;
  client().limits(limits);
  struct ReachCase {
    std::string url;
    const char* error;
    bool reachableAfter;
  };
  const ReachCase cases[] = {
      {"http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusedPort()) + "/x", "connect",
       false},
      {server.Url("/good.png"), "", true},
      {server.Url("/stall"), "Timeout", true},
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(c.url);
    NetReachability::Connected();
    if (c.reachableAfter) NetReachability::ConnectionFailed();  // the answer must set it back
    const HttpResponse answer = Fetch(c.url);
    EXPECT_NE(answer.error.find(c.error), std::string::npos) << answer.error;
    EXPECT_EQ(NetReachability::lastConnectionFailed(), !c.reachableAfter);
  }
}
}  // namespace
