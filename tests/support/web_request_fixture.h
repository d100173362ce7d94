#pragma once
// A headless engine with a local HTTP server and short web-request limits, stepped in real time
// until requests finish.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/time.h"
#include "platform/net/http_client.h"
#include "platform/net/net_reachability.h"
#include "support/engine_fixture.h"
#include "support/local_http_server.h"

class WebRequestTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    NetReachability::Connected();
    HttpLimits limits;
    limits.connectTimeoutSeconds = 2;
    limits.totalTimeoutSeconds = 1.5f;
    client().limits(limits);
  }
  void TearDown() override {
    // curl opens with the first request of the process, whichever test makes it, without a fault.
    EXPECT_EQ(LinesContaining("web requests:"), 0);
    NetReachability::Connected();
    EngineTest::TearDown();
  }

  HttpClient& client() { return *engine().system<HttpClient>(); }

  // Steps frames (sleeping a little between them, so the server and curl get wall time) until
  // `done` holds or `seconds` of wall time passed; then a few frames more, so a second callback
  // would show. Returns the longest frame in seconds.
  double StepUntil(const std::function<bool()>& done, double seconds = 10) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    double longest = 0;
    auto frame = [&] {
      const auto start = Clock::now();
      Step();
      longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    while (!done() && Clock::now() < deadline) frame();
    for (int i = 0; i < 5; ++i) frame();
    return longest;
  }

  int LinesContaining(const std::string& text) const {
    int count = 0;
    for (const auto& line : logLines) count += line.find(text) != std::string::npos;
    return count;
  }

  LocalHttpServer server;
};
