/*
 * Serves scripted replies with one thread for accepting and one for each connection. The
 * constructor binds and listens before it starts AcceptLoop, so Url can be used as soon as the
 * object exists. AcceptLoop hands each client to Serve, which reads the request, counts it under
 * the mutex, answers by path and closes the connection. The destructor raises stopping_, which the
 * loops watch, and then joins every thread before closing the listener.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {
// 50 * 2^20 = 52,428,800 bytes.
constexpr size_t kBigBody = 50u << 20;

// The socket calls take address and port in network byte order, hence htonl and htons.
sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  return address;
}

// Binding to port 0 lets the system pick a free port, and getsockname then tells which one it was.
// The socket does not listen yet, and the caller has to close it.
int BoundSocket(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(0);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

bool SendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // send may take only part of the data, so the loop goes on from where it stopped. MSG_NOSIGNAL
    // turns a client that hung up into an error return; without it SIGPIPE could end the whole
    // test process.
    const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// Reads up to the blank line that ends the headers, stopping early at 16384 bytes or when the
// client closes. The path is what lies between the first two spaces: "GET /hops/5 HTTP/1.1" gives
// "/hops/5". With fewer than two spaces the result is empty, which Serve answers with 404.
std::string ReadRequestPath(int fd) {
  std::string request;
  char buffer[1024];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<size_t>(n));
  }
  const size_t start = request.find(' ');
  const size_t end = request.find(' ', start + 1);
  if (start == std::string::npos || end == std::string::npos) return {};
  return request.substr(start + 1, end - start - 1);
}

// The number after `prefix` in a path such as "/hops/5", or -1 when the path is not one of those.
long NumberAfter(const std::string& path, const std::string& prefix) {
  if (path.compare(0, prefix.size(), prefix) != 0 || path.size() == prefix.size()) return -1;
  const std::string digits = path.substr(prefix.size());
  // Only digits pass, so "/hops/-1" and "/hops/5a" both give -1, as does the bare prefix.
  if (digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stol(digits);
}

// The good PNG with its header saying `width` x `height`: a picture of that size to anything that
// reads only the header, and one that does not decode.
std::string PngClaiming(uint32_t width, uint32_t height) {
  std::string png = LocalHttpServer::GoodPng();
  for (int i = 0; i < 4; ++i) {
    // In a PNG the width starts at byte 16, after the 8-byte signature and the length and type of
    // the first chunk, and the height at byte 20. Both are big-endian: 300 is 0x012C, written as
    // 00 00 01 2C. The chunk's checksum is left as it was, so it no longer matches a changed size.
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  return png;
}

// Each of `extraHeaders` must end in its own "\r\n", because the blank line before the body
// follows directly.
std::string Reply(const std::string& status, const std::string& body,
                  const std::string& extraHeaders = "") {
  return "HTTP/1.0 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
         extraHeaders + "\r\n" + body;
}
}  // namespace

LocalHttpServer::LocalHttpServer() {
  listener_ = BoundSocket(port_);
  listen(listener_, 16);
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

// The acceptor is joined first because it alone adds to connections_; after that the list can no
// longer change while it is walked.
LocalHttpServer::~LocalHttpServer() {
  stopping_ = true;
  acceptor_.join();
  for (auto& t : connections_) t.join();
  close(listener_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// The lock is needed because Serve threads may be counting meanwhile. Serve counts before it
// answers, so a client that has its reply is already included.
int LocalHttpServer::RequestsFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = requests_.find(path);
  return it == requests_.end() ? 0 : it->second;
}

int LocalHttpServer::RefusedPort() {
  int port = 0;
  close(BoundSocket(port));  // bound, never listened on, closed: connecting is refused
  return port;
}

const std::string& LocalHttpServer::GoodPng() {
  // The length is given because the picture contains zero bytes, at which a plain C string would
  // end.
  static const std::string png(
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00"
      "\x00\x02\x08\x06\x00\x00\x00\x9d\x74\x66\x1a\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63"
      "\xf8\xcf\xc0\xf0\x1f\x86\x19\x90\x39\x00\x9b\x7e\x0b\xf5\x72\xb0\xb9\x3c\x00\x00\x00\x00"
      "\x49\x45\x4e\x44\xae\x42\x60\x82",
      74);
  return png;
}

void LocalHttpServer::AcceptLoop() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // Waits at most 20 ms at a time, so that stopping_ is noticed even when nobody connects.
    if (poll(&waiting, 1, 20) <= 0) continue;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    connections_.emplace_back([this, client] { Serve(client); });
  }
}

void LocalHttpServer::Serve(int client) {
  const std::string path = ReadRequestPath(client);
  {
    std::lock_guard lock(mutex_);
    ++requests_[path];
  }
  if (path == "/good.png") {
    SendAll(client, Reply("200 OK", GoodPng(), "Content-Type: image/png\r\n"));
  } else if (path == "/garbage.png") {
    SendAll(client, Reply("200 OK", "this is no picture at all", "Content-Type: image/png\r\n"));
  } else if (path == "/to_file") {
    SendAll(client, Reply("302 Found", "", "Location: file:///etc/hostname\r\n"));
  } else if (path == "/to_ftp") {
    SendAll(client, Reply("302 Found", "",
                          "Location: ftp://127.0.0.1:" + std::to_string(RefusedPort()) + "/x\r\n"));
  } else if (path == "/loop") {
    SendAll(client, Reply("302 Found", "", "Location: /loop\r\n"));
  } else if (path == "/big") {
    const std::string chunk(1 << 16, 'x');
    // No Content-Length is sent; the close at the end of Serve marks the end of the body.
    bool open = SendAll(client, "HTTP/1.0 200 OK\r\n\r\n");
    // Sends 64 KiB at a time, 800 chunks in all, and gives up between chunks when the client has
    // gone or the server is stopping.
    for (size_t sent = 0; open && sent < kBigBody && !stopping_; sent += chunk.size()) {
      open = SendAll(client, chunk);
    }
  } else if (const long hops = NumberAfter(path, "/hops/"); hops > 0) {
    // "/hops/2" leads to "/hops/1" and then "/hops/0", so N is the number of redirects before the
    // picture.
    SendAll(client, Reply("302 Found", "", "Location: /hops/" + std::to_string(hops - 1) + "\r\n"));
  } else if (hops == 0) {
    SendAll(client, Reply("200 OK", GoodPng(), "Content-Type: image/png\r\n"));
  } else if (const long bytes = NumberAfter(path, "/bytes/"); bytes >= 0) {
    SendAll(client, Reply("200 OK", std::string(static_cast<size_t>(bytes), 'x')));
  } else if (const long streamed = NumberAfter(path, "/stream/"); streamed >= 0) {
    SendAll(client, "HTTP/1.0 200 OK\r\n\r\n" + std::string(static_cast<size_t>(streamed), 'x'));
  } else if (const long status = NumberAfter(path, "/status/"); status >= 0) {
    SendAll(client, Reply(std::to_string(status) + " Status", ""));
  } else if (path.rfind("/png/", 0) == 0 && path.find('x') != std::string::npos) {
    // "/png/640x480" splits at the x: "/png/640" gives 640, and "480" gets a "/" in front so that
    // NumberAfter can read it too.
    const size_t x = path.find('x');
    const long width = NumberAfter(path.substr(0, x), "/png/");
    const long height = NumberAfter("/" + path.substr(x + 1), "/");
    SendAll(client, Reply("200 OK",
                          PngClaiming(static_cast<uint32_t>(width), static_cast<uint32_t>(height)),
                          "Content-Type: image/png\r\n"));
  } else if (path == "/stall") {
    while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } else {
    SendAll(client, Reply("404 Not Found", "no such page"));
  }
  close(client);
}
