#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for tests of the web requests. It runs on a thread of its
// own (the game's loop stays single-threaded) and answers each path with a scripted reply:
//   /good.png  a 3x2 red PNG         /404        404 Not Found
//   /garbage.png  200 with text      /big        200 with 50 MB and no length
//   /stall     reads the request and never answers (until the server stops)
//   /loop      302 to /loop forever  /to_file   302 to a file: address   /to_ftp  302 to an ftp:
//   one /hops/N    302 to /hops/N-1; /hops/0 is /good.png /bytes/N   200 with N bytes and their
//   length   /stream/N   200 with N bytes and no length /status/N  an empty answer with status N
//   /png/WxH   /good.png with a header that claims W x H pixels (it does not decode)
// It counts the requests it received per path.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path) const;
  int RequestsFor(const std::string& path) const;

  // A port on 127.0.0.1 that nothing listens on.
  static int RefusedPort();
  static const std::string& GoodPng();

 private:
  void AcceptLoop();
  void Serve(int client);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::vector<std::thread> connections_;
  mutable std::mutex mutex_;
  std::map<std::string, int> requests_;
};
