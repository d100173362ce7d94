// What web requests cost the frame: one HttpClient poll with requests waiting on a server that
// never answers, and the frames of a body being received (the 8 MB cap of a 50 MB answer).
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "platform/core/engine.h"
#include "platform/net/http_client.h"
#include "support/local_http_server.h"

namespace {
void BM_PollWithStalledRequests(benchmark::State& state) {
  LocalHttpServer server;
  Engine engine;
  HttpClient& client = *engine.system<HttpClient>();
  for (int i = 0; i < state.range(0); ++i) client.Get(server.Url("/stall"), nullptr);
  // Let the connections open, so the poll measured is the steady one.
  for (int i = 0; i < 20; ++i) {
    client.BeginFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  for (auto _ : state) client.BeginFrame();
  state.counters["in_flight"] = client.inFlight();
}
BENCHMARK(BM_PollWithStalledRequests)->Arg(1)->Arg(8)->Arg(32);

// Real frames of a download capped at 8 MB: the time of each poll while the body streams in.
void BM_PollWhileABigBodyArrives(benchmark::State& state) {
  LocalHttpServer server;
  Engine engine;
  HttpClient& client = *engine.system<HttpClient>();
  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    bool done = false;
    client.Get(server.Url("/big"), [&](HttpResponse&) { done = true; });
    while (!done) {
      const auto start = std::chrono::steady_clock::now();
      client.BeginFrame();
      const double took =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      longest = std::max(longest, took);
      ++frames;
    }
  }
  state.counters["longest_poll_ms"] = longest * 1000;
  state.counters["polls_per_download"] = static_cast<double>(frames) / state.iterations();
}
BENCHMARK(BM_PollWhileABigBodyArrives)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
